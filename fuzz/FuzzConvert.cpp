// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Conversion.h"
#include "fuzz/Shapes.h"

#include <cstring>

using namespace vellorin;

// Input: two floats' bits, the direction, the count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The four 4-byte fields are required; a 17th byte is optional.
    if (size < 16) return 0;
    float first, second;
    std::int32_t direction, decimals;
    std::memcpy(&first, data, 4);
    std::memcpy(&second, data + 4, 4);
    std::memcpy(&direction, data + 8, 4);
    std::memcpy(&decimals, data + 12, 4);
    if (!std::isfinite(first) || !std::isfinite(second)) return 0;
    if (size > 16 && data[16] % 2) direction &= 1; // mostly the two real directions

    // The first four values differ, so a write or a swap shows up when an unknown direction must
    // leave the record alone.
    ConversionState state{1, 2, 3, 4, decimals};
    const auto line = Convert(state, direction, first, second, ",");
    if (direction != ExpToAlg && direction != AlgToExp) {
        if (line || state.Re != 1 || state.Im != 2 || state.Modulus != 3 || state.AngleDeg != 4 ||
            state.Decimals != decimals)
            Broken("unknown direction changed something", "");
        return 0;
    }
    if (!line) Broken("no line", "");
    const bool toAlgebraic = direction == ExpToAlg;
    // The direction decides which pair Convert computes, held in slots, and which pair only
    // records its arguments, held in inputs.
    const double slots[2] = {toAlgebraic ? state.Re : state.Modulus,
                             toAlgebraic ? state.Im : state.AngleDeg};
    const double inputs[2] = {toAlgebraic ? state.Modulus : state.Re,
                              toAlgebraic ? state.AngleDeg : state.Im};
    // Compared exactly, with no tolerance: widening a float to double loses nothing.
    if (inputs[0] != first || inputs[1] != second) Broken("inputs not stored", *line);
    if (!std::isfinite(slots[0]) || !std::isfinite(slots[1])) Broken("output not finite", *line);
    // Exactly -180 only where t - 180 rounds there: a tiny negative imaginary part.
    if (direction == AlgToExp && !(state.AngleDeg > -180 && state.AngleDeg <= 180) &&
        !(state.AngleDeg == -180 && second < 0 && std::fabs(second / first) < 1e-15))
        Broken("angle outside (-180, 180]", *line);

    const char* joiners[] = {" +j ", " -j ", " e^ j ", " e^-j "};
    // The joiner carries the second number's sign: the algebraic pair starts at index 0, the
    // exponential at 2, and a negative number adds one, so an angle of -90 uses index 3. Negative
    // zero is not below zero and takes the plus form.
    const int first_joiner = toAlgebraic ? 0 : 2;
    const bool negative = slots[1] < 0;
    const std::string joiner = joiners[first_joiner + negative];
    const std::size_t at = line->find(joiner);
    if (at == std::string::npos) Broken("joiner", *line);
    CheckFixedShape(std::string_view(*line).substr(0, at), slots[0], decimals, ",");
    // The sign already stands in the joiner, so the rest is checked against the magnitude; a
    // second minus there breaks the property.
    CheckFixedShape(std::string_view(*line).substr(at + joiner.size()), std::fabs(slots[1]),
                    decimals, ",");
    return 0;
}
