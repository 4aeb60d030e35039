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
// separator and digits, optionally E with a signed exponent, blanks. Unparsable on anything else;
// Overflow when the text has that form and its value rounds beyond the single range, however
// far: past the extended range too, so a number never reads as 0 for being too large.
//
// The value is read exactly, rounded once to the extended format (64-bit significand), then
// once more to single, as the x87 did: "0,1" gives 0.100000001490116119384765625.
// A lone separator reads as 0; so does a sign with a separator ("-," is -0). Blanks are spaces
// only. A value too small for single becomes a denormal or 0, with its sign.
// The exponent takes digits only while its value is below 500, so a longer exponent leaves
// digits over and the text is unparsable. At the ends of the range:
//   "1e499"               Overflow    (past the single range)
//   "1e4999"              Overflow    (past the extended range as well)
//   5000 nines            Overflow    (the same, by its digits)
//   "1e-4999"             Ok, 0       (too small)
//   "1e5000", "1e-5000"   Unparsable  (the exponent stops at 500, a "0" is left over)
// Of the digits, only the first 12 000 significant ones are read exactly, the rest as one
// sticky digit: no tie between two extended numbers needs more, so a megabyte of digits costs
// one scan.
NumberReading ParseNumber(std::string_view text, std::string_view separator);

// Returns the value of an optional sign followed by decimal digits within the 32-bit range.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// Returns value with at most 15 significant digits, trailing zeros removed: fixed-point from
// 0.00001 up to 15 integer digits, scientific (1,5E20, 1E-6) outside that; requires value finite.
std::string FormatGeneral(long double value, std::string_view separator);

} // namespace vellorin
