// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Aborts with a message: libFuzzer then saves the input that broke a property.
[[noreturn]] inline void Broken(const char* what, std::string_view text) {
    std::fprintf(stderr, "property broken: %s: \"%.*s\"\n", what, static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

inline bool AllDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Checks that text is what the fixed-point format may print for value with `decimals`:
// an optional "-" on a non-zero number, then either the fixed form with exactly the count's
// decimals or the scientific form with its exponent padding. For counts 0..17 the fixed form
// must also lie within half a unit of the last place (or 16 significant digits) of value.
inline void CheckFixedShape(std::string_view text, double value, std::int32_t decimals,
                            std::string_view sep) {
    const std::string_view all = text;
    const bool minus = !text.empty() && text[0] == '-';
    if (minus) text.remove_prefix(1);
    if (minus && !(value < 0)) Broken("minus on a value that is not negative", all);
    // Past 18 decimals the rounding place lies beyond what is printed: a tiny negative value
    // keeps its sign in front of the zeros it prints.
    if (minus && decimals <= 18 && text.find_first_of("123456789") == std::string_view::npos)
        Broken("minus on zero", all);

    const std::size_t e = text.find('E');
    if (e != std::string_view::npos) {
        std::string_view mantissa = text.substr(0, e), exponent = text.substr(e + 1);
        if (mantissa.empty() || mantissa[0] < '1' || mantissa[0] > '9')
            Broken("scientific first digit", all);
        if (mantissa.size() > 1) {
            if (mantissa.substr(1, sep.size()) != sep) Broken("scientific separator", all);
            std::string_view rest = mantissa.substr(1 + sep.size());
            if (rest.empty() || rest.size() > 15 || !AllDigits(rest) || rest.back() == '0')
                Broken("scientific digits", all);
        }
        const std::size_t width = (decimals >= 0 && decimals <= 4) ? decimals : 1;
        if (exponent.empty() || !AllDigits(exponent) || exponent.size() < width)
            Broken("scientific exponent", all);
        if (std::atoi(std::string(exponent).c_str()) < 16) Broken("scientific below 10^16", all);
        return;
    }

    const std::size_t shown = (decimals >= 0 && decimals <= 17) ? decimals : 18;
    std::string_view integer = text, fraction;
    if (shown > 0) {
        if (text.size() < sep.size() + shown) Broken("fixed too short", all);
        integer = text.substr(0, text.size() - shown - sep.size());
        if (text.substr(integer.size(), sep.size()) != sep) Broken("fixed separator", all);
        fraction = text.substr(integer.size() + sep.size());
    }
    if (integer.empty() || integer.size() > 16 || !AllDigits(integer) ||
        (integer.size() > 1 && integer[0] == '0'))
        Broken("fixed integer part", all);
    if (!AllDigits(fraction) || fraction.size() != shown) Broken("fixed decimals", all);

    if (decimals >= 0 && decimals <= 17) {
        const double back =
            std::strtod((std::string(integer) + "." + std::string(fraction)).c_str(), nullptr) *
            (minus ? -1 : 1);
        const double tolerance =
            0.5 * std::pow(10.0, -decimals) + std::fabs(value) * 1e-15 + 1e-300;
        if (std::fabs(back - value) > tolerance * (1 + 1e-9)) Broken("fixed value too far", all);
    }
}
