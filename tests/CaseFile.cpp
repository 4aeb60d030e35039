// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a fixed-seed file of conversions, formattings and readings, one a line, so that two
// machines can be compared byte for byte: engine_cases [COUNT] (COUNT of each, default 100000).
#include "engine/Conversion.h"
#include "engine/FormatFixed.h"
#include "platform/NumericText.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

using namespace vellorin;

namespace {

std::mt19937_64 rng(20261215);

float AnyFloat() {
    if (rng() % 2) { // everyday magnitudes
        const double mantissa = static_cast<double>(rng() % 2000001) / 1000.0 - 1000.0;
        return static_cast<float>(mantissa * (rng() % 4 == 0 ? 1e-6 : 1.0));
    }
    float value;
    do {
        const auto bits = static_cast<std::uint32_t>(rng());
        std::memcpy(&value, &bits, sizeof value);
    } while (value != value || value - value != 0); // finite
    return value;
}

double AnyDouble() {
    double value;
    do {
        const std::uint64_t bits = rng();
        std::memcpy(&value, &bits, sizeof value);
    } while (value != value || value - value != 0);
    return value;
}

std::string Digits(int most) {
    std::string digits;
    const int n = static_cast<int>(rng() % most);
    for (int i = 0; i < n; ++i)
        digits += static_cast<char>('0' + rng() % 10);
    return digits;
}

std::string AnyText() {
    // Each draw is a statement of its own: the order in which the operands of one expression
    // are evaluated differs between compilers and machines.
    if (rng() % 2) { // a number as the grammar has it: many digits, exponents near the edges
        std::string text = rng() % 3 == 0 ? "-" : "";
        text += Digits(30);
        text += ",";
        text += Digits(30);
        if (rng() % 2) {
            text += rng() % 2 ? "E-" : "E";
            text += std::to_string(rng() % 60);
        }
        return text;
    }
    static const char* const pieces[] = {"0", "1", "9",  "5",  "00", ",",  ".",   "-", "+",
                                         "E", "e", "E-", "E+", " ",  "49", "999", "3", "x"};
    std::string text;
    const int n = 1 + static_cast<int>(rng() % 12);
    for (int i = 0; i < n; ++i)
        text += pieces[rng() % (sizeof pieces / sizeof *pieces)];
    return text;
}

// The bits of a double as 16 hex digits, which every C library writes alike; %a does not: of a
// subnormal glibc writes -0x1.fb47ca0dca09p-1024 where musl writes -0x0.7ed1f28372824p-1022.
std::string Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, bits);
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
#ifdef _WIN32
    // Lines end in \n alone, as everywhere else: no translation to \r\n.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    ConversionState state;
    for (long i = 0; i < count; ++i) {
        const int direction = static_cast<int>(rng() % 2);
        const float first = AnyFloat(), second = AnyFloat();
        state.Decimals = static_cast<std::int32_t>(rng() % 23) - 2;
        const auto line = Convert(state, direction, first, second, ",");
        std::printf("C %d %s %s %d | %s | %s %s %s %s\n", direction, Bits(first).c_str(),
                    Bits(second).c_str(), state.Decimals, line->c_str(), Bits(state.Re).c_str(),
                    Bits(state.Im).c_str(), Bits(state.Modulus).c_str(),
                    Bits(state.AngleDeg).c_str());
    }
    for (long i = 0; i < count; ++i) {
        const double value = AnyDouble();
        const auto decimals = static_cast<std::int32_t>(rng() % 28) - 2;
        std::printf("F %s %d | %s\n", Bits(value).c_str(), decimals,
                    vellorin::FormatFixed(value, decimals, ".").c_str());
    }
    for (long i = 0; i < count; ++i) {
        const std::string text = AnyText();
        const NumberReading reading = ParseNumber(text, ",");
        std::printf("P \"%s\" | %d %s\n", text.c_str(), static_cast<int>(reading.status),
                    Bits(reading.value).c_str());
    }
    return 0;
}
