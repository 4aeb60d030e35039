// SPDX-License-Identifier: GPL-3.0-or-later

#include "Conversion.h"

#include "Extended.h"
#include "FormatFixed.h"

#include <cmath>

namespace {

using vellorin::FormatFixed;

std::string ExpToAlgebraic(ConversionState& s, float modulus, float angle,
                           std::string_view separator) {
    s.Modulus = modulus;
    s.AngleDeg = angle;
    const long double r = vellorin::Pi * static_cast<long double>(s.AngleDeg) / 180.0L;
    long double sine = 0, cosine = 0;
    if (std::fabs(r) < vellorin::TrigLimit) ::sincosl(r, &sine, &cosine);
    s.Re = static_cast<double>(cosine * s.Modulus);
    s.Im = static_cast<double>(sine * s.Modulus);

    // The joiner follows the sign of the stored value, before any rounding to decimals.
    std::string line = FormatFixed(s.Re, s.Decimals, separator);
    line += s.Im >= 0 ? " +j " : " -j ";
    line += FormatFixed(std::fabs(s.Im), s.Decimals, separator);
    return line;
}

std::string AlgebraicToExp(ConversionState& s, float re, float im, std::string_view separator) {
    s.Re = re;
    s.Im = im;
    const long double x = s.Re, y = s.Im;
    s.Modulus = static_cast<double>(std::sqrt(x * x + y * y));

    if (s.Re != 0) {
        const long double t = std::atan(y / x) * 180.0L / vellorin::Pi;
        if (s.Re > 0)
            s.AngleDeg = static_cast<double>(t);
        else if (s.Im > 0)
            s.AngleDeg = static_cast<double>(t + 180.0L);
        else if (s.Im < 0)
            s.AngleDeg = static_cast<double>(t - 180.0L);
        else
            s.AngleDeg = 180; // the negative real axis is +180, never -180
    } else if (s.Im > 0) {
        s.AngleDeg = 90;
    } else if (s.Im < 0) {
        s.AngleDeg = -90;
    } else {
        // 0 + j0 has no angle of its own; 0 keeps the line independent of earlier conversions.
        s.AngleDeg = 0;
    }

    std::string line = FormatFixed(s.Modulus, s.Decimals, separator);
    line += s.AngleDeg >= 0 ? " e^ j " : " e^-j ";
    line += FormatFixed(std::fabs(s.AngleDeg), s.Decimals, separator);
    return line;
}

} // namespace

std::optional<std::string> Convert(ConversionState& state, int direction, float first, float second,
                                   std::string_view separator) {
    switch (direction) {
    case ExpToAlg:
        return ExpToAlgebraic(state, first, second, separator);
    case AlgToExp:
        return AlgebraicToExp(state, first, second, separator);
    default:
        return std::nullopt;
    }
}
