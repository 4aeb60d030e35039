// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Conversion.h"

#include "engine/Extended.h"
#include "engine/FormatFixed.h"

#include <cfloat>
#include <cmath>

// Each float and double operation is rounded once, to its own type, as on x86-64, arm64 and
// WebAssembly: computed on the x87 (FLT_EVAL_METHOD 2, i686 GCC's default) every intermediate
// would be kept in 80 bits and rounded again when stored, and the digits printed could differ.
// The 32-bit Windows build computes in SSE2 registers (cmake/i686-w64-mingw32.cmake).
static_assert(FLT_EVAL_METHOD == 0, "float and double must be computed in their own precision");

namespace vellorin {

namespace {

using vellorin::Extended;
using vellorin::FormatFixed;

const Extended& HalfTurn() {
    static const Extended degrees(180);
    return degrees;
}

// Every step below is one extended operation, rounded to 64 bits, in the order written; a
// stored slot is the extended result rounded once to double.
std::string ExpToAlgebraic(ConversionState& s, float modulus, float angle,
                           std::string_view separator) {
    s.Modulus = modulus;
    s.AngleDeg = angle;
    const Extended r = vellorin::Pi() * Extended::FromDouble(s.AngleDeg) / HalfTurn();
    Extended sine, cosine;
    if (CompareMagnitudes(r, vellorin::TrigLimit()) < 0) SinCos(r, sine, cosine);
    s.Re = (cosine * Extended::FromDouble(s.Modulus)).ToDouble();
    s.Im = (sine * Extended::FromDouble(s.Modulus)).ToDouble();

    // The joiner follows the sign of the stored value, before any rounding to decimals.
    std::string line = FormatFixed(s.Re, s.Decimals, separator);
    line += s.Im >= 0 ? " +j " : " -j ";
    line += FormatFixed(std::fabs(s.Im), s.Decimals, separator);
    return line;
}

std::string AlgebraicToExp(ConversionState& s, float re, float im, std::string_view separator) {
    s.Re = re;
    s.Im = im;
    const Extended x = Extended::FromDouble(s.Re), y = Extended::FromDouble(s.Im);
    s.Modulus = Sqrt(x * x + y * y).ToDouble();

    if (s.Re != 0) {
        const Extended t = Atan(y / x) * HalfTurn() / vellorin::Pi();
        if (s.Re > 0)
            s.AngleDeg = t.ToDouble();
        else if (s.Im > 0)
            s.AngleDeg = (t + HalfTurn()).ToDouble();
        else if (s.Im < 0)
            s.AngleDeg = (t - HalfTurn()).ToDouble();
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

} // namespace vellorin
