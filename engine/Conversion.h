// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellorin {

// The record every conversion reads and writes; it lives for the whole run.
struct ConversionState {
    double Re = 0;
    double Im = 0;
    double Modulus = 0;
    double AngleDeg = 0;
    std::int32_t Decimals = 0;
};

enum ConversionDirection : int { ExpToAlg = 0, AlgToExp = 1 };

// Returns the result line of the conversion in `direction`, storing the inputs and outputs in
// state; for any other direction returns nothing and leaves state as it was. `separator` is the
// decimal separator as UTF-8 text; state.Decimals must hold the count of decimals.
std::optional<std::string> Convert(ConversionState& state, int direction, float first, float second,
                                   std::string_view separator);

} // namespace vellorin
