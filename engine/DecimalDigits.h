// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace vellorin {

// A finite value written as (-1)^negative * 0.d1d2...dn * 10^exponent.
// Invariant: count <= 18; when count > 0, digits[0] != '0' and digits[count-1] != '0';
// zero is count == 0 with negative clear and exponent 0.
struct DecimalDigits {
    bool negative = false;
    std::int32_t exponent = 0;
    std::int32_t count = 0;
    char digits[18] = {};

    bool IsZero() const { return count == 0; }
};

// Returns |value| rounded to 18 significant decimal digits (to nearest, ties to even), with
// trailing zeros dropped; requires value finite.
DecimalDigits ExactDigits18(double value);

// Rounds half away from zero so that at most `decimals` digits follow the point and at most
// `precision` significant digits remain; a carry out of the first digit adds a new one.
void RoundDigits(DecimalDigits& d, std::int64_t decimals, std::int32_t precision);

} // namespace vellorin
