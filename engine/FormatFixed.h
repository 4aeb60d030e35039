// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vellorin {

// Significant digits kept by the fixed-point format.
inline constexpr std::int32_t FixedPrecision = 16;
// Counts of decimals printed as asked; any other count, a negative one included, prints
// DecimalsOtherwise.
inline constexpr std::int32_t MaxShownDecimals = 17;
inline constexpr std::int32_t DecimalsOtherwise = 18;

// Returns value in the fixed-point format with `decimals` digits after `separator` (the UTF-8
// text of one character), or the scientific form past 16 integer digits; requires value finite.
//
// The rule, in three steps:
// 1. The exact value is written to 18 significant digits, rounded to nearest with ties to even
//    (ExactDigits18): 1.005 is 1.00499999999999989..., so its digits are 100499999999999989.
// 2. Those digits are rounded half away from zero at `decimals` places after the point, but never
//    past the 16th significant digit (RoundDigits): 0.125 at 2 gives 0,13, 2.5 at 0 gives 3,
//    -2.5 at 0 gives -3, 1.005 at 2 gives 1,00, 9.99996 at 4 carries to 10,0000, and 950 at -2
//    rounds to hundreds, 1000. A value that rounds to nothing has no sign: -0.00004 at 4 gives
//    0,0000, and so does -0.0.
// 3. The text: with 16 integer digits or fewer, the fixed form, showing `decimals` digits after
//    the separator for counts 0 to 17 and 18 digits for any other count (digits past the 16th
//    significant one print as zeros): 0.1 at 18 gives 0,100000000000000000, 1/3 at 20 gives
//    0,333333333333333300, 850 at -2 gives 900,000000000000000000, 5 at 0 gives 5 with no
//    separator. Past 16 integer digits, the scientific form: the first digit, the separator and
//    the other significant digits if there are any, "E" and the exponent, zero-padded to at
//    least `decimals` digits for counts 0 to 4: 1e20 at 4 gives 1E0020, at 3 1E020, at 1 or 2
//    1E20; 1.2345678e17 at 4 gives 1,2345678E0017, at 6 1,2345678E17; 99999999999999984 at 0
//    gives 9,999999999999998E16.
// When the rounding place lies beyond the printed digits (counts above 18), a tiny negative
// value keeps its sign: -2.5e-20 at 25 gives -0,000000000000000000.
std::string FormatFixed(double value, std::int32_t decimals, std::string_view separator);

} // namespace vellorin
