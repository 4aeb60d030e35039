// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellorin {

enum class NumberStatus { Ok, Unparsable, Overflow };

struct NumberReading {
    NumberStatus status;
    float value; // 0 unless status is Ok
};

// Returns the single-precision value of text: blanks, an optional sign, digits, optionally the
// separator and digits, optionally E with a signed exponent, blanks. Unparsable on anything else
// and past the extended range; Overflow when the value rounds beyond the single range.
NumberReading ParseNumber(std::string_view text, std::string_view separator);

// Returns the value of an optional sign followed by decimal digits within the 32-bit range.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// Returns value with at most 15 significant digits, trailing zeros removed: fixed-point from
// 0.00001 up to 15 integer digits, scientific (1,5E20, 1E-6) outside that; requires value finite.
std::string FormatGeneral(long double value, std::string_view separator);

} // namespace vellorin
