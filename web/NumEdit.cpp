// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/NumEdit.h"

#include "behaviour/NumberField.h"
#include "behaviour/Separator.h"
#include "web/Dom.h"

#include <utility>

namespace vellorin {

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

float TNumEdit::Numb() {
    const FieldNumber number = ReadFieldNumber(Text(), CurrentSeparator());
    if (number.clearField) SetText("");
    return number.value;
}

void TNumEdit::Name(std::string_view name, std::string_view description) {
    SetAttribute(id_, "aria-label", name);
    SetAttribute(id_, "aria-description", description);
}

} // namespace vellorin
