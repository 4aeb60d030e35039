// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Extended.h"

#include <cmath>
#include <cstdint>
#include <string>

#define MPFR_USE_INTMAX_T
#include <gmp.h>
#include <mpfr.h>

namespace vellorin {

namespace {

constexpr mpfr_prec_t Precision = 64;
// MPFR writes a number as 0.1xxx · 2^e. The least subnormal, 2^-16445, is 0.1 · 2^-16444;
// the greatest finite value, (1 - 2^-64) · 2^16384, has e = 16384.
constexpr mpfr_exp_t MinExponent = -16444;
constexpr mpfr_exp_t MaxExponent = 16384;

static_assert(GMP_NAIL_BITS == 0 && Precision % GMP_NUMB_BITS == 0,
              "the significand is stored in whole limbs");
constexpr int Limbs = Precision / GMP_NUMB_BITS;

// The extended exponent range, in force while one operation runs; MPFR's own range is restored
// afterwards, so other users of MPFR in the process are not disturbed.
class ExtendedRange {
public:
    ExtendedRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(MinExponent);
        mpfr_set_emax(MaxExponent);
    }
    ~ExtendedRange() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    ExtendedRange(const ExtendedRange&) = delete;
    ExtendedRange& operator=(const ExtendedRange&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

} // namespace

// An MPFR number of precision 64 whose significand lives here, on the stack: no allocation.
struct MpfrView {
    mp_limb_t limbs[Limbs] = {};
    mpfr_t x;

    MpfrView() { mpfr_custom_init_set(x, MPFR_ZERO_KIND, 0, Precision, limbs); }

    explicit MpfrView(const Extended& e) {
        int kind = MPFR_ZERO_KIND;
        switch (e.kind_) {
        case Extended::Kind::Zero:
            break;
        case Extended::Kind::Finite:
            kind = MPFR_REGULAR_KIND;
            for (int i = 0; i < Limbs; ++i)
                limbs[i] = static_cast<mp_limb_t>(e.significand_ >> (i * GMP_NUMB_BITS));
            break;
        case Extended::Kind::Infinite:
            kind = MPFR_INF_KIND;
            break;
        case Extended::Kind::NaN:
            kind = MPFR_NAN_KIND;
            break;
        }
        mpfr_custom_init_set(x, e.negative_ ? -kind : kind, e.exponent_, Precision, limbs);
    }

    Extended Get() const {
        Extended e;
        e.negative_ = mpfr_signbit(x) != 0;
        if (mpfr_nan_p(x)) {
            e.kind_ = Extended::Kind::NaN;
            e.negative_ = false; // one NaN
        } else if (mpfr_inf_p(x)) {
            e.kind_ = Extended::Kind::Infinite;
        } else if (!mpfr_zero_p(x)) {
            e.kind_ = Extended::Kind::Finite;
            e.exponent_ = static_cast<std::int32_t>(mpfr_get_exp(x));
            const auto* significand = static_cast<const mp_limb_t*>(mpfr_custom_get_significand(x));
            for (int i = 0; i < Limbs; ++i)
                e.significand_ |= static_cast<std::uint64_t>(significand[i]) << (i * GMP_NUMB_BITS);
        }
        return e;
    }
};

namespace {

// Runs one MPFR operation into a fresh number in the extended range and rounds its result to
// the extended format, subnormals included, using the operation's ternary value so that the
// result is rounded once.
template <class Operation> Extended Rounded(Operation operation) {
    ExtendedRange range;
    MpfrView result;
    int ternary = operation(result.x);
    ternary = mpfr_check_range(result.x, ternary, MPFR_RNDN);
    mpfr_subnormalize(result.x, ternary, MPFR_RNDN);
    return result.Get();
}

} // namespace

Extended::Extended(std::int32_t value) {
    *this = Rounded([value](mpfr_ptr r) { return mpfr_set_si(r, value, MPFR_RNDN); });
}

Extended Extended::FromFloat(float value) {
    return FromDouble(value); // exact
}

Extended Extended::FromDouble(double value) {
    // Exact, and read straight from the value: every double fits in 64 bits of significand.
    Extended e;
    e.negative_ = std::signbit(value);
    if (std::isnan(value)) {
        e.kind_ = Kind::NaN;
        e.negative_ = false;
    } else if (std::isinf(value)) {
        e.kind_ = Kind::Infinite;
    } else if (value != 0) {
        int exponent = 0;
        const double fraction = std::frexp(std::fabs(value), &exponent); // in [0.5, 1)
        e.kind_ = Kind::Finite;
        e.exponent_ = exponent;
        e.significand_ = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    }
    return e;
}

Extended Extended::FromParts(bool negative, std::uint64_t significand,
                             std::int32_t binaryExponent) {
    Extended e = Rounded(
        [&](mpfr_ptr r) { return mpfr_set_uj_2exp(r, significand, binaryExponent, MPFR_RNDN); });
    return negative ? -e : e;
}

Extended Extended::FromDecimal(std::string_view digits, std::int64_t decimalExponent) {
    std::string text(digits);
    text += 'e';
    text += std::to_string(decimalExponent);
    return Rounded(
        [&](mpfr_ptr r) { return mpfr_strtofr(r, text.c_str(), nullptr, 10, MPFR_RNDN); });
}

Extended operator+(const Extended& a, const Extended& b) {
    const MpfrView x(a), y(b);
    return Rounded([&](mpfr_ptr r) { return mpfr_add(r, x.x, y.x, MPFR_RNDN); });
}

Extended operator-(const Extended& a, const Extended& b) {
    const MpfrView x(a), y(b);
    return Rounded([&](mpfr_ptr r) { return mpfr_sub(r, x.x, y.x, MPFR_RNDN); });
}

Extended operator*(const Extended& a, const Extended& b) {
    const MpfrView x(a), y(b);
    return Rounded([&](mpfr_ptr r) { return mpfr_mul(r, x.x, y.x, MPFR_RNDN); });
}

Extended operator/(const Extended& a, const Extended& b) {
    const MpfrView x(a), y(b);
    return Rounded([&](mpfr_ptr r) { return mpfr_div(r, x.x, y.x, MPFR_RNDN); });
}

Extended Extended::operator-() const {
    Extended e = *this;
    if (kind_ != Kind::NaN) e.negative_ = !negative_;
    return e;
}

Extended Sqrt(const Extended& a) {
    const MpfrView x(a);
    return Rounded([&](mpfr_ptr r) { return mpfr_sqrt(r, x.x, MPFR_RNDN); });
}

Extended Sin(const Extended& a) {
    const MpfrView x(a);
    return Rounded([&](mpfr_ptr r) { return mpfr_sin(r, x.x, MPFR_RNDN); });
}

Extended Cos(const Extended& a) {
    const MpfrView x(a);
    return Rounded([&](mpfr_ptr r) { return mpfr_cos(r, x.x, MPFR_RNDN); });
}

namespace {

// Double-double arithmetic: a value hi + lo with |lo| at most half an ulp of hi, about 106
// significant bits; each operation's relative error is below 2^-103.
struct DoubleDouble {
    double hi;
    double lo;
};

DoubleDouble TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

DoubleDouble QuickTwoSum(double a, double b) { // requires |a| >= |b|
    const double s = a + b;
    return {s, b - (s - a)};
}

DoubleDouble TwoProduct(double a, double b) {
    constexpr double Splitter = 134217729.0; // 2^27 + 1
    const double p = a * b;
    const double ta = Splitter * a, tb = Splitter * b;
    const double ah = ta - (ta - a), al = a - ah;
    const double bh = tb - (tb - b), bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
    DoubleDouble s = TwoSum(a.hi, b.hi);
    const DoubleDouble t = TwoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = QuickTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return QuickTwoSum(s.hi, s.lo);
}

DoubleDouble operator-(DoubleDouble a) {
    return {-a.hi, -a.lo};
}

DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
    DoubleDouble p = TwoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return QuickTwoSum(p.hi, p.lo);
}

DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
    const double q1 = a.hi / b.hi;
    DoubleDouble r = a + -(b * DoubleDouble{q1, 0});
    const double q2 = r.hi / b.hi;
    r = r + -(b * DoubleDouble{q2, 0});
    const double q3 = r.hi / b.hi;
    return QuickTwoSum(q1, q2) + DoubleDouble{q3, 0};
}

// A value computed by MPFR at 128 bits, as a double-double.
DoubleDouble FromMpfr(mpfr_srcptr x) {
    const double hi = mpfr_get_d(x, MPFR_RNDN);
    mpfr_t rest;
    mpfr_init2(rest, 128);
    mpfr_sub_d(rest, x, hi, MPFR_RNDN);
    const double lo = mpfr_get_d(rest, MPFR_RNDN);
    mpfr_clear(rest);
    return {hi, lo};
}

// The arctangent is reduced to a table point c = k/32, 0 <= k <= 32, and a short series:
// atan(x) = atan(c) + atan(t), t = (x - c) / (1 + x c), |t| <= 1/64; arguments above 1 first
// go to pi/2 - atan(1/x).
constexpr int TablePoints = 32;
constexpr int SeriesTerms = 10; // |t|^21 / 21 < 2^-130
struct AtanTable {
    DoubleDouble atanOfPoint[TablePoints + 1];
    DoubleDouble halfPi;
    DoubleDouble reciprocalOdd[SeriesTerms]; // 1 / (2n + 1)
};

const AtanTable& Table() {
    static const AtanTable table = [] {
        AtanTable t;
        mpfr_t x;
        mpfr_init2(x, 128);
        for (int k = 0; k <= TablePoints; ++k) {
            mpfr_set_si(x, k, MPFR_RNDN);
            mpfr_div_si(x, x, TablePoints, MPFR_RNDN);
            mpfr_atan(x, x, MPFR_RNDN);
            t.atanOfPoint[k] = FromMpfr(x);
        }
        mpfr_const_pi(x, MPFR_RNDN);
        mpfr_div_2ui(x, x, 1, MPFR_RNDN);
        t.halfPi = FromMpfr(x);
        for (int n = 0; n < SeriesTerms; ++n) {
            mpfr_set_si(x, 1, MPFR_RNDN);
            mpfr_div_si(x, x, 2 * n + 1, MPFR_RNDN);
            t.reciprocalOdd[n] = FromMpfr(x);
        }
        mpfr_clear(x);
        return t;
    }();
    return table;
}

// atan(x) for x > 0 given exactly as a double-double within 2^-300..2^300.
DoubleDouble AtanApproximation(DoubleDouble x) {
    const AtanTable& table = Table();
    const bool inverted = x.hi > 1;
    if (inverted) x = DoubleDouble{1, 0} / x;
    const int k = static_cast<int>(x.hi * TablePoints + 0.5);
    const DoubleDouble c{static_cast<double>(k) / TablePoints, 0};
    const DoubleDouble t = (x + -c) / (DoubleDouble{1, 0} + x * c);
    const DoubleDouble t2 = t * t;
    DoubleDouble p = table.reciprocalOdd[SeriesTerms - 1];
    for (int n = SeriesTerms - 2; n >= 0; --n)
        p = table.reciprocalOdd[n] + -(t2 * p);
    DoubleDouble result = table.atanOfPoint[k] + t * p;
    if (inverted) result = table.halfPi + -result;
    return result;
}

// The relative errors of the double-double approximations (AtanApproximation and
// SinCosApproximation below) stay under 2^-97; the rounding test allows 2^-90.
constexpr int ApproximationAccurateBits = 90;

// Sine and cosine are reduced by pi/2 in MPFR at 256 bits, y = x - n pi/2, |y| <= pi/4 nearly,
// so that arguments near a multiple of pi/2 keep their relative accuracy; then sin y and cos y
// come from a table point c = k/32 and short series in t = |y| - c, |t| <= 1/64.
constexpr int SinCosSeriesTerms = 7; // |t|^15 / 15! < 2^-130
struct SinCosTable {
    DoubleDouble sinOfPoint[TablePoints + 1];
    DoubleDouble cosOfPoint[TablePoints + 1];
    DoubleDouble sinCoefficient[SinCosSeriesTerms]; // (-1)^n / (2n + 1)!
    DoubleDouble cosCoefficient[SinCosSeriesTerms]; // (-1)^n / (2n)!
    mpfr_t halfPi;                                  // 256 bits
};

const SinCosTable& TrigTable() {
    static SinCosTable* const table = [] {
        auto* t = new SinCosTable;
        mpfr_t x, y;
        mpfr_init2(x, 128);
        mpfr_init2(y, 128);
        for (int k = 0; k <= TablePoints; ++k) {
            mpfr_set_si(x, k, MPFR_RNDN);
            mpfr_div_si(x, x, TablePoints, MPFR_RNDN);
            mpfr_sin_cos(y, x, x, MPFR_RNDN);
            t->sinOfPoint[k] = FromMpfr(y);
            t->cosOfPoint[k] = FromMpfr(x);
        }
        mpfr_set_si(x, 1, MPFR_RNDN); // x = 1/m!, from m = 0
        for (int n = 0; n < SinCosSeriesTerms; ++n) {
            const double sign = n % 2 ? -1 : 1;
            const DoubleDouble evenTerm = FromMpfr(x); // 1/(2n)!
            mpfr_div_si(x, x, 2 * n + 1, MPFR_RNDN);
            const DoubleDouble oddTerm = FromMpfr(x); // 1/(2n+1)!
            mpfr_div_si(x, x, 2 * n + 2, MPFR_RNDN);
            t->cosCoefficient[n] = {sign * evenTerm.hi, sign * evenTerm.lo};
            t->sinCoefficient[n] = {sign * oddTerm.hi, sign * oddTerm.lo};
        }
        mpfr_clears(x, y, static_cast<mpfr_ptr>(nullptr));
        mpfr_init2(t->halfPi, 256);
        mpfr_const_pi(t->halfPi, MPFR_RNDN);
        mpfr_div_2ui(t->halfPi, t->halfPi, 1, MPFR_RNDN);
        return t;
    }();
    return *table;
}

// sin and cos of y for |y| <= 1, y given as a double-double; relative errors below 2^-97.
void SinCosApproximation(DoubleDouble y, DoubleDouble& sine, DoubleDouble& cosine) {
    const SinCosTable& table = TrigTable();
    const bool negative = y.hi < 0;
    if (negative) y = -y;
    const int k = static_cast<int>(y.hi * TablePoints + 0.5);
    const DoubleDouble t = y + DoubleDouble{-static_cast<double>(k) / TablePoints, 0};
    const DoubleDouble t2 = t * t;
    DoubleDouble s = table.sinCoefficient[SinCosSeriesTerms - 1];
    DoubleDouble c = table.cosCoefficient[SinCosSeriesTerms - 1];
    for (int n = SinCosSeriesTerms - 2; n >= 0; --n) {
        s = table.sinCoefficient[n] + t2 * s;
        c = table.cosCoefficient[n] + t2 * c;
    }
    s = t * s; // sin t
    sine = table.sinOfPoint[k] * c + table.cosOfPoint[k] * s;
    cosine = table.cosOfPoint[k] * c + -(table.sinOfPoint[k] * s);
    if (negative) sine = -sine;
}

// The double-double as a 128-bit MPFR number on the stack.
struct Approximation {
    mp_limb_t limbs[128 / GMP_NUMB_BITS];
    mpfr_t x;
    explicit Approximation(DoubleDouble value) {
        mpfr_custom_init_set(x, MPFR_ZERO_KIND, 0, 128, limbs);
        mpfr_set_d(x, value.hi, MPFR_RNDN);
        mpfr_add_d(x, x, value.lo, MPFR_RNDN);
    }
    bool Settles() const {
        return mpfr_can_round(x, ApproximationAccurateBits, MPFR_RNDN, MPFR_RNDZ, Precision + 1);
    }
};

} // namespace

Extended Atan(const Extended& a) {
    // The fast road: |a| within 2^-300..2^300, as a double-double exactly (53 + 11 bits).
    if (a.kind_ == Extended::Kind::Finite && a.exponent_ > -300 && a.exponent_ < 300) {
        const double hi = std::ldexp(static_cast<double>(a.significand_ >> 11), a.exponent_ - 53);
        const double lo = std::ldexp(static_cast<double>(a.significand_ & 0x7FF), a.exponent_ - 64);
        Approximation y(AtanApproximation({hi, lo}));
        if (y.Settles()) {
            if (a.negative_) mpfr_neg(y.x, y.x, MPFR_RNDN);
            return Rounded([&](mpfr_ptr r) { return mpfr_set(r, y.x, MPFR_RNDN); });
        }
    }
    const MpfrView x(a);
    return Rounded([&](mpfr_ptr r) { return mpfr_atan(r, x.x, MPFR_RNDN); });
}

void SinCos(const Extended& a, Extended& sine, Extended& cosine) {
    const MpfrView x(a);
    // The fast road, for 2^-300 < |a| < 2^20.
    if (a.kind_ == Extended::Kind::Finite && a.exponent_ > -300 && a.exponent_ <= 20) {
        const SinCosTable& table = TrigTable();
        const double n = std::nearbyint(mpfr_get_d(x.x, MPFR_RNDN) * 0.63661977236758134);
        mp_limb_t limbs[256 / GMP_NUMB_BITS];
        mpfr_t y;
        mpfr_custom_init_set(y, MPFR_ZERO_KIND, 0, 256, limbs);
        mpfr_mul_si(y, table.halfPi, static_cast<long>(n), MPFR_RNDN);
        mpfr_sub(y, x.x, y, MPFR_RNDN);
        const double hi = mpfr_get_d(y, MPFR_RNDN);
        mpfr_sub_d(y, y, hi, MPFR_RNDN);
        DoubleDouble s, c;
        SinCosApproximation({hi, mpfr_get_d(y, MPFR_RNDN)}, s, c);
        // sin(y + n pi/2) and cos(y + n pi/2) by the quadrant n mod 4.
        const int quadrant = static_cast<int>(static_cast<long>(n) & 3);
        const DoubleDouble sinX = quadrant == 0 ? s : quadrant == 1 ? c : quadrant == 2 ? -s : -c;
        const DoubleDouble cosX = quadrant == 0 ? c : quadrant == 1 ? -s : quadrant == 2 ? -c : s;
        const Approximation sinApprox(sinX), cosApprox(cosX);
        if (sinApprox.Settles() && cosApprox.Settles()) {
            sine = Rounded([&](mpfr_ptr r) { return mpfr_set(r, sinApprox.x, MPFR_RNDN); });
            cosine = Rounded([&](mpfr_ptr r) { return mpfr_set(r, cosApprox.x, MPFR_RNDN); });
            return;
        }
    }
    ExtendedRange range;
    MpfrView s, c;
    // MPFR packs both ternary values: 0 exact, 1 rounded up, 2 rounded down; the sine's in the
    // low two bits, the cosine's in the next two.
    const int both = mpfr_sin_cos(s.x, c.x, x.x, MPFR_RNDN);
    const auto ternary = [](int t) { return t == 0 ? 0 : t == 1 ? 1 : -1; };
    mpfr_subnormalize(s.x, mpfr_check_range(s.x, ternary(both & 3), MPFR_RNDN), MPFR_RNDN);
    mpfr_subnormalize(c.x, mpfr_check_range(c.x, ternary(both >> 2), MPFR_RNDN), MPFR_RNDN);
    sine = s.Get();
    cosine = c.Get();
}

double Extended::ToDouble() const {
    const MpfrView x(*this);
    return mpfr_get_d(x.x, MPFR_RNDN);
}

float Extended::ToFloat() const {
    const MpfrView x(*this);
    return mpfr_get_flt(x.x, MPFR_RNDN);
}

int CompareMagnitudes(const Extended& a, const Extended& b) {
    const MpfrView x(a), y(b);
    return mpfr_cmpabs(x.x, y.x);
}

Extended Pi() {
    static const Extended pi = Extended::FromParts(false, 0xC90FDAA22168C235u, -62);
    return pi;
}

Extended TrigLimit() {
    static const Extended limit = Extended::FromParts(false, 1, 63);
    return limit;
}

} // namespace vellorin
