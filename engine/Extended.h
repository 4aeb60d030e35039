// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

namespace vellorin {

// A number in the extended format of the x87: a 64-bit significand, binary exponents from
// -16382 to 16383 (values below 2^63 · 2^16383 · 2 in magnitude), and subnormals down to
// 2^-16445. Every operation below is correctly rounded to that format, to nearest with ties to
// even, whatever the machine: + - * / and the square root give the bits an x87 gives, sine,
// cosine and arctangent the exactly rounded values (which the x87 library only approximates).
// Built on GNU MPFR at precision 64 with the extended exponent range, each result passed
// through mpfr_subnormalize.
//
// Examples: Extended::FromFloat(0.1f) is 0.100000001490116119384765625 exactly;
// (Extended(1) / Extended(3)).ToDouble() is 0.33333333333333331 (rounded twice, as on the
// x87: to 64 bits, then to 53); Pi() * Extended(90) / Extended(180) is pi/2 rounded to 64 bits.
class Extended {
public:
    // Zero.
    constexpr Extended() = default;
    // An integer; exact.
    explicit Extended(std::int32_t value);
    // Exact.
    static Extended FromFloat(float value);
    // Exact.
    static Extended FromDouble(double value);
    // significand · 2^binaryExponent, negated when negative, rounded if it lies outside the
    // format.
    static Extended FromParts(bool negative, std::uint64_t significand,
                              std::int32_t binaryExponent);
    // The decimal number digits · 10^decimalExponent, where digits is a non-empty string of
    // decimal digits; rounded once. Beyond the range it is infinite, below it zero.
    static Extended FromDecimal(std::string_view digits, std::int64_t decimalExponent);

    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);
    // Exact.
    Extended operator-() const;
    friend Extended Sqrt(const Extended& x);
    friend Extended Sin(const Extended& x);
    friend Extended Cos(const Extended& x);
    // Both at once, each rounded once: the cost of about one.
    friend void SinCos(const Extended& x, Extended& sine, Extended& cosine);
    // Evaluated first in double-double arithmetic (about 2^-95 relative error); MPFR decides
    // whether that settles the rounding to 64 bits and computes the value itself when it does not,
    // so the result is the exactly rounded one either way.
    friend Extended Atan(const Extended& x);

    // Rounded once to the nearest double, subnormals and infinities included.
    double ToDouble() const;
    // Rounded once to the nearest single.
    float ToFloat() const;

    bool IsZero() const { return kind_ == Kind::Zero; }
    bool IsInfinite() const { return kind_ == Kind::Infinite; }
    bool IsNaN() const { return kind_ == Kind::NaN; }
    bool IsNegative() const { return negative_; }
    // Compares magnitudes: negative, zero or positive as |a| is below, equal to or above |b|.
    friend int CompareMagnitudes(const Extended& a, const Extended& b);

    // The representation, for tests: a finite non-zero value is 0.significand · 2^exponent
    // with the significand's top bit set (MPFR's convention).
    std::uint64_t Significand() const { return significand_; }
    std::int32_t Exponent() const { return exponent_; }

    // The same number: same kind and sign (so +0 and -0 differ), same value; all NaNs are equal.
    friend bool operator==(const Extended& a, const Extended& b) = default;

private:
    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };
    friend struct MpfrView;

    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = 0;
    bool negative_ = false;
    Kind kind_ = Kind::Zero;
};

// The extended number nearest to pi: significand C90FDAA22168C235, binary exponent 1.
Extended Pi();

// Sine and cosine are computed only below this magnitude, 2^63; beyond it both count as 0,
// the range where the x87's fsin and fcos leave their argument unreduced.
Extended TrigLimit();

} // namespace vellorin
