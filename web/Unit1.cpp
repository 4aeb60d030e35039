// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/Unit1.h"

#include "behaviour/ErrorText.h"
#include "web/Dom.h"
#include "web/WindowContent.h"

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

} // namespace vellorin
