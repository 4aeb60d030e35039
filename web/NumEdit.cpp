// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/NumEdit.h"

#include "behaviour/NumberField.h"
#include "behaviour/Separator.h"
#include "web/Dom.h"

#include <optional>
#include <utility>

namespace vellorin {

// Works on one input of the page through its id. Text, selection and caret are read from the page
// at each call and no copy is held here, so a call sees what the user did since the last one.
// Accepts only judges a character, while Put and Edit change the field.
TNumEdit::TNumEdit(std::string id) : id_(std::move(id)) {}

std::string TNumEdit::Text() const {
    return Value(id_);
}

void TNumEdit::SetText(std::string_view text) {
    SetValue(id_, text);
}

void TNumEdit::Focus() const {
    vellorin::Focus(id_);
}

bool TNumEdit::Accepts(std::string_view typed) const {
    return AcceptsCharacter(Text(), typed, CurrentSeparator());
}

void TNumEdit::Put(std::string_view arriving) {
    const FieldSelection selection = Selection(id_);
    const std::optional<std::string_view> put =
        IncomingText(selection.length, selection.end - selection.start, arriving);
    // With no selection, start equals end and the text is inserted at the caret.
    if (put) SetRangeText(id_, *put, selection.start, selection.end);
}

bool TNumEdit::Edit(std::string_view key) {
    const auto [length, from, to] = Selection(id_);
    const bool selected = from != to;
    // Backspace at the start and Delete at the end change nothing but still return true, since the
    // key is an editing key.
    if (key == "Backspace" || key == "Delete") {
        if (selected)
            SetRangeText(id_, "", from, to);
        else if (key == "Backspace" && from > 0)
            SetRangeText(id_, "", from - 1, from);
        else if (key == "Delete" && from < length)
            SetRangeText(id_, "", from, from + 1);
    } else if (key == "ArrowLeft") {
        // The comparison counts as 0 or 1: a caret at 3 goes to 2, one at 0 stays.
        SetCaret(id_, selected ? from : from - (from > 0));
    } else if (key == "ArrowRight") {
        SetCaret(id_, selected ? to : to + (to < length));
    } else if (key == "Home") {
        SetCaret(id_, 0);
    } else if (key == "End") {
        SetCaret(id_, length);
    } else {
        return false;
    }
    return true;
}

float TNumEdit::Numb() {
    const FieldNumber number = ReadFieldNumber(Text(), CurrentSeparator());
    // An overflow thrown by the read above skips this line, so the text stays.
    if (number.clearField) SetText("");
    return number.value;
}

void TNumEdit::Name(std::string_view name, std::string_view description) {
    SetAttribute(id_, "aria-label", name);
    SetAttribute(id_, "aria-description", description);
}

} // namespace vellorin
