// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/Form.h"
#include "engine/Conversion.h"
#include "web/NumEdit.h"
#include "web/PageKey.h"

#include <string>
#include <string_view>

namespace vellorin {

// The main window as a web page: the page's controls (index.html) bound to FormBehaviour. It
// writes every text of the page from behaviour/Texts.h; the page's script passes the controls'
// events to the handlers and draws what only the browser can (the error box, the decimals
// list).
class TForm1 final : private FormView {
public:
    // The window reads and writes `state`, which must outlive it. programPath is the path of
    // the program the page runs (its script), which the error box's title is taken from.
    TForm1(ConversionState& state, std::string_view programPath);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    FormBehaviour& Behaviour() { return behaviour_; }
    // Returns field A (1) or field B (2).
    TNumEdit& NumEdit(int number) { return number == 2 ? NumEdit2 : NumEdit1; }

    // A key went down in field A (1) or B (2): the field's key-down handler, then the filter for
    // the keys whose character reaches no input event (a control character, Backspace), and the
    // keypad's decimal key, which types the separator in force. Returns whether the browser's
    // own action for the key is to be cancelled (done here, or refused). Tab is the browser's.
    bool NumEditKey(int number, const PageKey& key);
    // Text is about to go into field A (1) or B (2), as an input event of inputType ("insertText"
    // …) with the text it inserts says: one typed character through the filter, any other text
    // as IncomingText keeps it, put here. Returns whether the browser's own insertion is to be
    // cancelled. An input method's text while composed, a transposition, a line break and what
    // inserts nothing stay the browser's.
    bool NumEditInput(int number, std::string_view inputType, std::string_view text);
    // A key, or an input event's text, kept by the page while the program was not ready, typed
    // now as it would have been then, to the control that has the keyboard by now: in a number
    // field through its handlers above, and what the browser would do with it where they let
    // it is done here (the character typed, an edit, a caret move). Elsewhere Tab moves the
    // keyboard along the tab cycle (behaviour/Layout.h), Enter and Space press the button, Esc
    // closes the error box; other keys there are dropped.
    void EarlyKey(const PageKey& key);
    void EarlyInput(std::string_view inputType, std::string_view text);

private:
    // FormView
    std::string Text(Field field) const override;
    void SetText(Field field, std::string_view text) override;
    float Numb(Field field) override;
    void Focus(Field field) override;
    int ItemIndex() const override;
    void ShowFormula(ConversionDirection direction) override;
    void NameFields(const texts::FieldNames& names) override;
    void Announce(std::string_view message) override;
    void ShowErrorBox(std::string_view text) override;

    void CreateComponents();

    TNumEdit NumEdit1{"NumEdit1"};
    TNumEdit NumEdit2{"NumEdit2"};
    std::string title_;
    // Every other announcement is spelt with a no-break space for its first space (see Announce).
    bool spellAnnouncementApart_ = false;
    FormBehaviour behaviour_;
};

} // namespace vellorin
