// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#define MPFR_USE_INTMAX_T
#include <gmp.h>
#include <mpfr.h>

using namespace vellorin;

using vellorin::Extended;

namespace {

std::string Describe(const Extended& e) {
    if (e.IsNaN()) return "NaN";
    std::string s = e.IsNegative() ? "-" : "+";
    if (e.IsZero()) return s + "0";
    if (e.IsInfinite()) return s + "inf";
    char buf[64];
    std::snprintf(buf, sizeof buf, "0x%016llXp%d", static_cast<unsigned long long>(e.Significand()),
                  e.Exponent());
    return s + buf;
}

// An MPFR number rounded once to the extended format, by MPFR alone: the reference.
Extended ReferenceRounding(mpfr_srcptr wide) {
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    mpfr_t x;
    mpfr_init2(x, 64);
    int t = mpfr_set(x, wide, MPFR_RNDN);
    t = mpfr_check_range(x, t, MPFR_RNDN);
    mpfr_subnormalize(x, t, MPFR_RNDN);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    Extended result;
    if (mpfr_nan_p(x)) {
        result = Extended(0) / Extended(0);
    } else if (mpfr_inf_p(x)) {
        result = Extended(mpfr_signbit(x) ? -1 : 1) / Extended(0);
    } else if (mpfr_zero_p(x)) {
        result = mpfr_signbit(x) ? -Extended() : Extended();
    } else {
        const mpfr_exp_t e = mpfr_get_exp(x);
        mpfr_t m;
        mpfr_init2(m, 64);
        mpfr_mul_2si(m, x, 64 - e, MPFR_RNDN); // exact: the 64-bit significand as an integer
        mpfr_abs(m, m, MPFR_RNDN);
        result = Extended::FromParts(mpfr_signbit(x) != 0, mpfr_get_uj(m, MPFR_RNDN),
                                     static_cast<std::int32_t>(e - 64));
        mpfr_clear(m);
    }
    mpfr_clear(x);
    return result;
}

// Random extended numbers of every magnitude, as sign, biased exponent and 64-bit significand
// (the x87's fields); the subnormal range, the edges of the range and zeros are frequent.
struct Fields {
    bool negative;
    int biased; // 0 for zero and subnormals; 0x7FFF for infinities
    std::uint64_t significand;
};

class Numbers {
public:
    explicit Numbers(std::uint64_t seed) : rng_(seed) {}

    Fields Next() {
        const int pick = static_cast<int>(rng_() % 100);
        Fields f{(rng_() & 1) != 0, 0, rng_() | (std::uint64_t{1} << 63)};
        if (pick < 35)
            f.biased = 1 + static_cast<int>(rng_() % 0x7FFE);
        else if (pick < 70)
            f.biased = 16383 + static_cast<int>(rng_() % 141) - 70; // everyday magnitudes
        else if (pick < 82) {
            f.biased = static_cast<int>(rng_() % 66); // subnormals and the least normals
            if (f.biased == 0) f.significand >>= 1 + rng_() % 63;
        } else if (pick < 92)
            f.biased = 0x7FFE - static_cast<int>(rng_() % 66); // near the largest
        else if (pick < 96)
            f.significand >>= rng_() % 64; // few significant bits: exact results
        else if (pick < 98)
            f.significand = 0; // zero
        else {
            f.biased = 0x7FFF; // infinity
            f.significand = std::uint64_t{1} << 63;
        }
        if (pick >= 92 && pick < 96) {
            f.biased = 16383 + static_cast<int>(rng_() % 41) - 20;
            if (f.significand == 0) f.significand = 1;
            while (!(f.significand >> 63)) { // keep it normal
                f.significand <<= 1;
                --f.biased;
            }
        }
        return f;
    }

    // A partner for x that makes ties and cancellations likely.
    Fields PartnerOf(const Fields& x) {
        Fields y = Next();
        switch (rng_() % 4) {
        case 0: // half an ulp of x or three halves: a tie for the sum
            y.biased = x.biased - 64;
            y.significand = std::uint64_t{rng_() & 1 ? 0xC000000000000000u : 0x8000000000000000u};
            if (y.biased < 1) y = x;
            break;
        case 1: // nearly -x: cancellation
            y = x;
            y.negative = !x.negative;
            if (x.biased == 0x7FFF) break; // -infinity itself
            y.significand ^= rng_() & 0xFFFF;
            y.significand |= std::uint64_t{1} << 63;
            if (x.biased == 0) y.significand &= ~(std::uint64_t{1} << 63);
            break;
        default:
            break;
        }
        return y;
    }

    std::uint64_t Bits() { return rng_(); }

private:
    std::mt19937_64 rng_;
};

Extended FromFields(const Fields& f) {
    if (f.biased == 0x7FFF) return Extended(f.negative ? -1 : 1) / Extended(0);
    if (f.significand == 0) return f.negative ? -Extended() : Extended();
    const int exponent = (f.biased == 0 ? 1 : f.biased) - 16383 - 63;
    return Extended::FromParts(f.negative, f.significand, exponent);
}

} // namespace

#if defined(__x86_64__) || defined(__i386__)
static_assert(LDBL_MANT_DIG == 64, "the x87 format");

namespace {

long double HardwareOf(const Fields& f) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &f.significand, 8);
    const std::uint16_t top = static_cast<std::uint16_t>(f.biased | (f.negative ? 0x8000 : 0));
    std::memcpy(bytes + 8, &top, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

Extended FromHardware(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    Fields f;
    std::uint16_t top;
    std::memcpy(&f.significand, bytes, 8);
    std::memcpy(&top, bytes + 8, 2);
    f.negative = top >> 15;
    f.biased = top & 0x7FFF;
    if (f.biased == 0x7FFF && (f.significand << 1) != 0) return Extended(0) / Extended(0);
    return FromFields(f);
}

} // namespace

// + - * / and the square root give the x87's bits, and so do the roundings to double and
// single and the widenings from them: a million pairs of every magnitude, with ties,
// cancellations, subnormal results, overflows and infinities among them.
TEST(ExtendedAgreesWithX87, MillionOperandPairs) {
    Numbers numbers(20261215);
    int mismatches = 0;
    const auto expect = [&](const char* what, const Extended& ours, long double hardware,
                            const Fields& x, const Fields& y) {
        const Extended theirs = FromHardware(hardware);
        if (ours == theirs) return;
        if (++mismatches <= 10)
            ADD_FAILURE() << what << " of " << Describe(FromFields(x)) << " and "
                          << Describe(FromFields(y)) << ": " << Describe(ours) << ", the x87 "
                          << Describe(theirs);
    };
    for (int i = 0; i < 1'000'000; ++i) {
        const Fields xf = numbers.Next();
        const Fields yf = numbers.PartnerOf(xf);
        const Extended x = FromFields(xf), y = FromFields(yf);
        const volatile long double hx = HardwareOf(xf), hy = HardwareOf(yf);
        ASSERT_EQ(x, FromHardware(hx)) << Describe(x);
        expect("sum", x + y, hx + hy, xf, yf);
        expect("difference", x - y, hx - hy, xf, yf);
        expect("product", x * y, hx * hy, xf, yf);
        expect("quotient", x / y, hx / hy, xf, yf);
        expect("square root", Sqrt(x), std::sqrt(static_cast<long double>(hx)), xf, xf);
        const volatile double d = static_cast<double>(hx);
        expect("rounding to double", Extended::FromDouble(x.ToDouble()), d, xf, xf);
        const volatile float s = static_cast<float>(hx);
        expect("rounding to single", Extended::FromFloat(x.ToFloat()), s, xf, xf);

        std::uint64_t bits = numbers.Bits();
        double anyDouble;
        std::memcpy(&anyDouble, &bits, sizeof anyDouble);
        const std::uint32_t bits32 = static_cast<std::uint32_t>(bits >> 17);
        float anySingle;
        std::memcpy(&anySingle, &bits32, sizeof anySingle);
        expect("widening a double", Extended::FromDouble(anyDouble), anyDouble, xf, xf);
        expect("widening a single", Extended::FromFloat(anySingle), anySingle, xf, xf);
    }
    EXPECT_EQ(mismatches, 0);
}
#endif

// Sine, cosine and arctangent are the exact values rounded once: each equals MPFR's value at
// 256 bits rounded to the extended format. Sine and cosine are asked below 2^63 (the program
// never computes them beyond), arctangent everywhere.
TEST(ExtendedTranscendentals, RoundedOnceFromA256BitReference) {
    Numbers numbers(7);
    mpfr_t x, wide;
    mpfr_init2(x, 64);
    mpfr_init2(wide, 256);
    int mismatches = 0;
    for (int i = 0; i < 100'000; ++i) {
        Fields f = numbers.Next();
        const bool trig = i % 3 != 2;
        if (trig && f.biased > 16383 + 62 && f.biased != 0x7FFF) f.biased = 16383 + 62;
        const Extended e = FromFields(f);
        if (e.IsInfinite()) continue;
        // The same value in MPFR, exactly.
        mpfr_set_uj_2exp(x, f.significand, (f.biased == 0 ? 1 : f.biased) - 16383 - 63, MPFR_RNDN);
        if (f.negative) mpfr_neg(x, x, MPFR_RNDN);
        const auto check = [&](const char* what, const Extended& ours,
                               int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
            function(wide, x, MPFR_RNDN);
            const Extended reference = ReferenceRounding(wide);
            if (ours != reference && ++mismatches <= 10)
                ADD_FAILURE() << what << " of " << Describe(e) << ": " << Describe(ours)
                              << ", reference " << Describe(reference);
        };
        if (trig) {
            Extended sine, cosine;
            SinCos(e, sine, cosine);
            check("sine", Sin(e), mpfr_sin);
            check("cosine", Cos(e), mpfr_cos);
            check("sine of SinCos", sine, mpfr_sin);
            check("cosine of SinCos", cosine, mpfr_cos);
        } else {
            check("arctangent", Atan(e), mpfr_atan);
        }
    }
    mpfr_clear(x);
    mpfr_clear(wide);
    EXPECT_EQ(mismatches, 0);
}

// The arguments the program itself makes: pi * angle / 180 for angles in whole and in tenths
// of degrees, near multiples of pi/2 among them, and arctangents of ratios of singles.
TEST(ExtendedTranscendentals, ArgumentsOfTheConversion) {
    mpfr_t x, wide;
    mpfr_init2(x, 64);
    mpfr_init2(wide, 256);
    int mismatches = 0;
    const auto check = [&](const char* what, const Extended& argument, const Extended& ours,
                           int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
        mpfr_set_uj_2exp(x, argument.Significand(), argument.Exponent() - 64, MPFR_RNDN);
        if (argument.IsNegative()) mpfr_neg(x, x, MPFR_RNDN);
        function(wide, x, MPFR_RNDN);
        const Extended reference = ReferenceRounding(wide);
        if (ours != reference && ++mismatches <= 10)
            ADD_FAILURE() << what << " of " << Describe(argument) << ": " << Describe(ours)
                          << ", reference " << Describe(reference);
    };
    for (int tenths = -72000; tenths <= 72000; ++tenths) {
        if (tenths == 0) continue;
        const Extended r = vellorin::Pi() * Extended::FromFloat(tenths / 10.0f) / Extended(180);
        Extended sine, cosine;
        SinCos(r, sine, cosine);
        check("sine", r, sine, mpfr_sin);
        check("cosine", r, cosine, mpfr_cos);
    }
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> part(-1000, 1000);
    for (int i = 0; i < 50000; ++i) {
        const Extended ratio = Extended::FromFloat(part(rng)) / Extended::FromFloat(part(rng));
        check("arctangent", ratio, Atan(ratio), mpfr_atan);
    }
    mpfr_clear(x);
    mpfr_clear(wide);
    EXPECT_EQ(mismatches, 0);
}

// The worked examples of the type's contract.
TEST(ExtendedExamples, AsDocumented) {
    EXPECT_EQ(Extended::FromFloat(0.1f).ToDouble(), 0.100000001490116119384765625);
    EXPECT_EQ((Extended(1) / Extended(3)).ToDouble(), 0.33333333333333331);
    // pi rounded to 64 bits: C90FDAA22168C235 (the exact pi continues ...C234C4C6...).
    EXPECT_EQ(vellorin::Pi(), Extended::FromParts(false, 0xC90FDAA22168C235u, -62));
    EXPECT_EQ(vellorin::Pi().Significand(), 0xC90FDAA22168C235u);
    EXPECT_EQ(vellorin::Pi().Exponent(), 2);
    EXPECT_EQ(vellorin::TrigLimit().ToDouble(), 9223372036854775808.0);
    // Beyond the range: infinite; below it: zero; the least subnormal survives.
    EXPECT_TRUE(Extended::FromDecimal("1", 4933).IsInfinite());
    EXPECT_TRUE(Extended::FromDecimal("1", -4952).IsZero());
    EXPECT_EQ(Extended::FromDecimal("4", -4951), Extended::FromParts(false, 1, -16445));
    EXPECT_EQ(Extended::FromDecimal("1", 0).ToFloat(), 1.0f);
    EXPECT_TRUE((-Extended()).IsNegative());
    EXPECT_EQ(CompareMagnitudes(Extended(-3), Extended(2)), 1);
}
