// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/Unit1.h"

#include "behaviour/ErrorText.h"
#include "behaviour/Layout.h"
#include "behaviour/Separator.h"
#include "behaviour/Utf8.h"
#include "web/ControlPlaces.h"
#include "web/Dom.h"
#include "web/WindowContent.h"

#include <cstddef>
#include <optional>
#include <string>

namespace vellorin {

TForm1::TForm1(ConversionState& state, std::string_view programPath)
    : title_(ApplicationTitleFromPath(programPath)), behaviour_(state, *this) {
    CreateComponents();
    behaviour_.FormCreate();
}

void TForm1::CreateComponents() {
    SetTitle(texts::Caption);
    for (const ContentItem& item : WindowContent()) {
        switch (item.kind) {
        case ContentKind::Text:
            SetProperty(item.id, "textContent", item.value);
            break;
        case ContentKind::Markup:
            SetMarkup(item.id, item.value);
            break;
        case ContentKind::Attribute:
            SetAttribute(item.id, item.name, item.value);
            break;
        }
    }
    // The window starts in the first direction, though a browser may have put back the one
    // chosen before a reload (a radio button's attribute is only its default).
    SetFlag(DirectionItemIds[ExpToAlg], "checked", true);
}

std::string TForm1::Text(Field field) const {
    switch (field) {
    case Field::NumEdit1:
        return NumEdit1.Text();
    case Field::NumEdit2:
        return NumEdit2.Text();
    case Field::Edit3:
        return Value("Edit3");
    case Field::ComboBox1:
        return Value("ComboBox1");
    }
    return {};
}

void TForm1::SetText(Field field, std::string_view text) {
    if (field == Field::Edit3) {
        SetValue("Edit3", text);
        ShowStart("Edit3"); // a long result shows its first digits
    } else if (field == Field::NumEdit1 || field == Field::NumEdit2) {
        NumEdit(field == Field::NumEdit2 ? 2 : 1).SetText(text);
    }
}

float TForm1::Numb(Field field) {
    return NumEdit(field == Field::NumEdit2 ? 2 : 1).Numb();
}

void TForm1::Focus(Field field) {
    NumEdit(field == Field::NumEdit2 ? 2 : 1).Focus();
}

int TForm1::ItemIndex() const {
    for (const int direction : {ExpToAlg, AlgToExp})
        if (Flag(DirectionItemIds[direction], "checked")) return direction;
    return -1;
}

void TForm1::ShowFormula(ConversionDirection direction) {
    for (const int shown : {ExpToAlg, AlgToExp})
        SetAttribute(ImageIds[shown], "hidden", shown == direction ? "" : "hidden");
}

void TForm1::NameFields(const texts::FieldNames& names) {
    NumEdit1.Name(names.first, names.firstDescription);
    NumEdit2.Name(names.second, names.secondDescription);
}

void TForm1::Announce(std::string_view message) {
    // The same news twice running (a result repeated, a second Esc) must be spoken twice. A
    // screen reader takes a text equal to the one it read last for the same news and keeps quiet,
    // and a browser reports the text, not the element that holds it; so every other announcement
    // has a no-break space for its first space, which sounds the same and reads as another text.
    // Each is a new element, so that its whole text arrives as news, not only the space that
    // differs from the last one.
    std::string spelt(message);
    if (const std::size_t space = spelt.find(' ');
        spellAnnouncementApart_ && space != std::string::npos)
        spelt.replace(space, 1, "\u00a0");
    spellAnnouncementApart_ = !spellAnnouncementApart_;
    ReplaceWithParagraph("Announcer", spelt);
}

void TForm1::ShowErrorBox(std::string_view text) {
    // The page's dialog is modal but does not hold up this handler: it has ended here, where the
    // failure stopped it, and nothing follows the box.
    CallPage("showErrorBox", title_, text);
}

bool TForm1::NumEditKey(int number, const PageKey& key) {
    if (key.composing || key.key == "Tab") return false;
    if (number == 2)
        behaviour_.NumEdit2KeyDown(key.keyCode);
    else
        behaviour_.NumEdit1KeyDown(key.keyCode);
    if (key.key == "Enter" || key.key == "Escape") return true;
    if (const std::optional<std::string> typed = ControlCharacter(key))
        return !NumEdit(number).Accepts(*typed);
    if (key.code == "NumpadDecimal" && TypesCharacter(key)) {
        const std::string separator = CurrentSeparator();
        if (NumEdit(number).Accepts(separator)) NumEdit(number).Put(separator);
        return true;
    }
    return false;
}

namespace {

// Returns whether an input event of inputType brings text into a field: every insertion but an
// input method's text while composed (which cannot be refused), a transposition (which brings
// none) and a line break (a single-line field has none; Enter is a key of the window).
bool BringsText(std::string_view inputType) {
    return inputType.starts_with("insert") && inputType != "insertCompositionText" &&
           inputType != "insertTranspose" && inputType != "insertLineBreak" &&
           inputType != "insertParagraph";
}

// Returns the number of the field that has the keyboard (1 for field A, 2 for field B), or 0.
int FocusedField(std::string_view focused) {
    return focused == "NumEdit1" ? 1 : focused == "NumEdit2" ? 2 : 0;
}

} // namespace

bool TForm1::NumEditInput(int number, std::string_view inputType, std::string_view text) {
    if (!BringsText(inputType)) return false;
    if (inputType == "insertText" && !text.empty() && Utf8Prefix(text, 1) == text.size())
        return !NumEdit(number).Accepts(text);
    NumEdit(number).Put(text);
    return true;
}

void TForm1::EarlyKey(const PageKey& key) {
    const std::string focused = FocusedId();
    const int number = FocusedField(focused);
    if (key.key == "Tab") {
        // The page's element of each control of the cycle: the direction's checked item.
        const auto element = [this](layout::Id id) {
            return id == layout::Id::RadioGroup1 ? std::string(DirectionItemIds[ItemIndex()])
                                                 : std::string(layout::Of(id).name);
        };
        // Tab past the ends of the page's cycle leaves the page, as the browser's would.
        constexpr auto cycle = PageTabCycle();
        for (std::size_t place = 0; place < cycle.size(); ++place) {
            if (element(cycle[place]) != focused) continue;
            if (!key.shift && place + 1 < cycle.size()) vellorin::Focus(element(cycle[place + 1]));
            if (key.shift && place > 0) vellorin::Focus(element(cycle[place - 1]));
            break;
        }
        return;
    }
    if (!number) {
        const bool press = key.key == "Enter" || key.key == " ";
        if (press && focused == layout::Of(layout::Id::Button1).name)
            behaviour_.Button1Click();
        else if ((press && focused == "ErrorBoxOk") || key.key == "Escape")
            CallPage("closeErrorBox", "", "");
        return;
    }
    if (NumEditKey(number, key)) return;
    if (TypesCharacter(key))
        EarlyInput("insertText", key.key);
    else
        NumEdit(number).Edit(key.key);
}

void TForm1::EarlyInput(std::string_view inputType, std::string_view text) {
    const int number = FocusedField(FocusedId());
    if (number && BringsText(inputType) && !NumEditInput(number, inputType, text))
        NumEdit(number).Put(text);
}

} // namespace vellorin
