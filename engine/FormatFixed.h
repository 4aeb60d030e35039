// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vellorin {

// Significant digits kept by the fixed-point format.
inline constexpr std::int32_t FixedPrecision = 16;

// Returns value in the fixed-point format with `decimals` digits after `separator` (the UTF-8
// text of one character), or the scientific form past 16 integer digits; requires value finite.
std::string FormatFixed(double value, std::int32_t decimals, std::string_view separator);

} // namespace vellorin
