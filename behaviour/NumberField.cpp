// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/NumberField.h"

#include "behaviour/ErrorText.h"
#include "behaviour/Errors.h"
#include "behaviour/Utf8.h"
#include "platform/NumericText.h"

namespace vellorin {

// Filters what may enter a number field and turns its text into a float, holding no state between
// calls. Typed characters are judged by AcceptsCharacter; other arriving text goes to
// IncomingText, which cuts it with PastedText and then measures it with EditFits. Since that path
// checks length but not content, ReadFieldNumber has to cope with arbitrary text.
bool AcceptsCharacter(std::string_view text, std::string_view typed, std::string_view separator) {
    if (typed == "\b" || typed == "\r") return true;
    if (typed.size() == 1 && typed[0] >= '0' && typed[0] <= '9') return true;
    if (typed == "-") return text.empty();
    if (!separator.empty() && typed == separator)
        return text.find(separator) == std::string_view::npos;
    return false;
}

std::string_view PastedText(std::string_view pasted) {
    // Without a line break the search gives npos, and substr then keeps the whole text.
    return pasted.substr(0, pasted.find_first_of("\r\n"));
}

bool EditFits(std::size_t length, std::size_t replaced, std::size_t inserted) {
    // Keeps the subtraction below from wrapping round to a huge unsigned count.
    if (replaced > length) return false;
    if (inserted <= replaced) return true; // shortens or keeps the length: always fits
    const std::size_t kept = length - replaced;
    // Compares with the room left instead of adding, so a huge `inserted` cannot overflow the sum.
    return kept <= MaxFieldLength && inserted <= MaxFieldLength - kept;
}

std::optional<std::string_view> IncomingText(std::size_t length, std::size_t replaced,
                                             std::string_view arriving) {
    const std::string_view line = PastedText(arriving);
    if (!EditFits(length, replaced, Utf16Length(line))) return std::nullopt;
    return line;
}

FieldNumber ReadFieldNumber(std::string_view text, std::string_view separator) {
    const NumberReading reading = ParseNumber(text, separator);
    switch (reading.status) {
    case NumberStatus::Ok:
        return {reading.value, false};
    case NumberStatus::Unparsable:
        return {0, true};
    case NumberStatus::Overflow:
        break;
    }
    throw EOverflow(OverflowMessage(text));
}

} // namespace vellorin
