// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FormatFixed.h"
#include "fuzz/Shapes.h"

#include <cstring>

using namespace vellorin;

// Input: 8 bytes of a double's bits, 4 bytes of the count, one byte choosing the separator.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 13) return 0;
    std::uint64_t bits;
    std::int32_t decimals;
    std::memcpy(&bits, data, 8);
    std::memcpy(&decimals, data + 8, 4);
    const double value = __builtin_bit_cast(double, bits);
    if (!std::isfinite(value)) return 0;
    const char* separators[] = {",", ".", "\xd9\xab"};
    const std::string_view sep = separators[data[12] % 3];
    const std::string text = vellorin::FormatFixed(value, decimals, sep);
    CheckFixedShape(text, value, decimals, sep);
    return 0;
}
