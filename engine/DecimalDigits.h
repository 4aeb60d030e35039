// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace vellorin {

// Significant digits of the exact decimal expansion that formatting starts from.
inline constexpr std::int32_t ExpansionDigits = 18;

// A finite value written as (-1)^negative * 0.d1d2...dn * 10^exponent.
// Invariant: count <= ExpansionDigits; when count > 0, digits[0] != '0' and digits[count-1] != '0';
// zero is count == 0 with negative clear and exponent 0.
struct DecimalDigits {
    bool negative = false;
    std::int32_t exponent = 0;
    std::int32_t count = 0;
    char digits[ExpansionDigits] = {};

    bool IsZero() const { return count == 0; }
};

// Returns |value| rounded to 18 significant decimal digits (to nearest, ties to even), with
// trailing zeros dropped, and the sign of value; requires value finite. Examples: 0.1, which is
// 0.1000000000000000055..., gives digits 100000000000000006 and exponent 0; 1.005 gives
// 100499999999999989 and exponent 1.
DecimalDigits ExactDigits18(double value);

// Rounds half away from zero so that at most `decimals` digits follow the point and at most
// `precision` significant digits remain; a carry out of the first digit adds a new one, and
// rounding everything away leaves zero without a sign. Examples, precision 16: 9.99996 at 4
// gives 10 (digits 1, exponent 2); 0.00004 at 4 gives zero; 950 at -2 gives 1000.
void RoundDigits(DecimalDigits& d, std::int64_t decimals, std::int32_t precision);

} // namespace vellorin
