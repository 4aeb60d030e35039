// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/Texts.h"
#include "engine/Conversion.h"

#include <string>
#include <string_view>

namespace vellorin {

// The main window's behaviour, written once for every front end: the three conversion triggers
// and their guard, the keyboard flow of the two number fields, Esc, where the focus goes, what
// a failure shows, what screen readers are told. A front end builds the controls, implements
// FormView over them and calls the handlers below from its controls' events.

// The controls whose text or focus the behaviour uses.
enum class Field { NumEdit1, NumEdit2, Edit3, ComboBox1 };

// How the decimals box changed: from the keyboard inside the box (typing, deleting, an arrow of
// the closed box), or by a pick from its open list (Enter or a click). A conversion from an edit
// leaves the keyboard in the box, so that the "0" of a typed "10" goes where the "1" went; a pick
// ends the choice, and the keyboard goes on to field A.
enum class DecimalsChange { Edited, Chosen };

// The calls each front end supplies. Texts are UTF-8.
class FormView {
public:
    // Returns the text of a field (of the decimals box: the text of its edit part).
    virtual std::string Text(Field field) const = 0;
    // Sets the text of NumEdit1, NumEdit2 or Edit3; Edit3 shows a long line from its start.
    virtual void SetText(Field field, std::string_view text) = 0;
    // Returns the number of NumEdit1 or NumEdit2 (the field's own reading, ReadFieldNumber).
    // Throws EOverflow.
    virtual float Numb(Field field) = 0;
    // Gives NumEdit1 or NumEdit2 the keyboard.
    virtual void Focus(Field field) = 0;
    // Returns the index of the selected direction item, -1 when none is.
    virtual int ItemIndex() const = 0;
    // Shows the formula picture of a direction (Image1 for ExpToAlg, Image2 for AlgToExp) and
    // hides the other.
    virtual void ShowFormula(ConversionDirection direction) = 0;
    // Names the two number fields (and their labels) for screen readers.
    virtual void NameFields(const texts::FieldNames& names) = 0;
    // Has screen readers speak message without moving the focus; silent where the platform
    // cannot.
    virtual void Announce(std::string_view message) = 0;
    // Shows the application's modal error box with text, titled with the application title. It
    // is the last call of the handler that failed: nothing of the handler follows it, so no
    // behaviour depends on when it returns, which differs by edition:
    // - Qt and Win32: returns when the box is closed (a message loop of its own runs meanwhile),
    //   with the window active again and the keyboard back where it was;
    // - web: returns at once, the box open over the page (a modal dialog, its «OK» given the
    //   keyboard), and the handler ends at once. The box closes later, by «OK», by Esc (typed,
    //   or kept from before the program was ready) or by the browser itself (a phone's back
    //   gesture); closed by «OK» or Esc, it gives the keyboard back at once to the control that
    //   had it when the box opened, and closed by the browser, only where the keyboard has not
    //   been put elsewhere meanwhile.
    virtual void ShowErrorBox(std::string_view text) = 0;

protected:
    ~FormView() = default;
};

// The handlers of the main window. Each runs to its end or to its first failure, which ends it
// there and reaches the error box (ErrorBoxText of the failure's message); the message loop
// then goes on.
class FormBehaviour {
public:
    // Both must outlive the behaviour.
    FormBehaviour(ConversionState& state, FormView& view);

    // Once the controls exist: the formula of the first direction, the fields named for it.
    void FormCreate();
    // When the window first becomes active: the keyboard to field A.
    void FormActivate();
    // A different direction item became selected: its formula, its field names, focus to A.
    void RadioGroup1Click();
    // The button: the two-field guard, then the conversion.
    void Button1Click();
    // Any change of the decimals box: as the button, but after an edit the keyboard stays in
    // the box.
    void ComboBox1Change(DecimalsChange change);
    // A key went down in field A (before its character is filtered): Enter on a non-empty
    // field moves to B, Esc clears.
    void NumEdit1KeyDown(int key);
    // A key went down in field B: Enter on a non-empty field converts, Esc clears.
    void NumEdit2KeyDown(int key);

private:
    template <class Handler> void Run(Handler&& handler);
    // Converts when both number fields hold text; otherwise only focuses field A. With
    // focusFieldA false the keyboard stays where it is, either way.
    void GuardedConversion(bool focusFieldA);
    // The decimals count, the direction, field A's number then B's, the result line, focus to A
    // (or where it is, with focusFieldA false).
    void RunConversion(bool focusFieldA);
    // Empties both fields and the result, focus to A.
    void ClearFields();
    void NameFields();

    ConversionState& state_;
    FormView& view_;
};

} // namespace vellorin
