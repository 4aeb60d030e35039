// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <limits>

// All intermediate arithmetic runs in the x87 80-bit extended format.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format (64-bit significand)");

namespace vellorin {

// The extended constant nearest to pi: significand C90FDAA22168C235, binary exponent 1.
inline constexpr long double Pi = 0xC90FDAA22168C235p-62L;

// Sine and cosine are defined only below this magnitude; beyond it both count as 0.
inline constexpr long double TrigLimit = 0x1p63L;

} // namespace vellorin
