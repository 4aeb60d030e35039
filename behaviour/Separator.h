// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace vellorin {

// The decimal separator in force: one character of the user's regional settings, as UTF-8.
// Each front end reads it from its system at start-up and again when the system announces a
// change of those settings; the keystroke filter, the reading of a field and the result line
// all use the value in force at that moment. "." until a front end sets one.

// Returns the separator in force.
const std::string& CurrentSeparator();

// Puts separator in force; an empty one counts as ".".
void SetSeparator(std::string_view separator);

} // namespace vellorin
