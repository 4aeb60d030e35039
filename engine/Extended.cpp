// SPDX-License-Identifier: GPL-3.0-or-later

#include "Extended.h"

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
    return Rounded([value](mpfr_ptr r) { return mpfr_set_flt(r, value, MPFR_RNDN); });
}

Extended Extended::FromDouble(double value) {
    return Rounded([value](mpfr_ptr r) { return mpfr_set_d(r, value, MPFR_RNDN); });
}

Extended Extended::FromParts(bool negative, std::uint64_t significand,
                             std::int32_t binaryExponent) {
    Extended e = Rounded([&](mpfr_ptr r) {
        return mpfr_set_uj_2exp(r, significand, binaryExponent, MPFR_RNDN);
    });
    return negative ? -e : e;
}

Extended Extended::FromDecimal(std::string_view digits, std::int64_t decimalExponent) {
    std::string text(digits);
    text += 'e';
    text += std::to_string(decimalExponent);
    return Rounded([&](mpfr_ptr r) {
        return mpfr_strtofr(r, text.c_str(), nullptr, 10, MPFR_RNDN);
    });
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

Extended Atan(const Extended& a) {
    const MpfrView x(a);
    return Rounded([&](mpfr_ptr r) { return mpfr_atan(r, x.x, MPFR_RNDN); });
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
    return Extended::FromParts(false, 0xC90FDAA22168C235u, -62);
}

Extended TrigLimit() {
    return Extended::FromParts(false, 1, 63);
}

} // namespace vellorin
