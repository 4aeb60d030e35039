// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/Separator.h"

namespace vellorin {

namespace {

// Keeps one separator for the whole program in a function-local static; CurrentSeparator returns a
// reference to it, so later changes show through.
std::string& Stored() {
    static std::string separator = ".";
    return separator;
}

} // namespace

const std::string& CurrentSeparator() {
    return Stored();
}

void SetSeparator(std::string_view separator) {
    Stored() = separator.empty() ? std::string(".") : std::string(separator);
}

} // namespace vellorin
