// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/DecimalDigits.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>

namespace vellorin {
namespace {

using u64 = std::uint64_t;

constexpr u64 Pow10_17 = 100'000'000'000'000'000ULL;
constexpr u64 Pow10_18 = 1'000'000'000'000'000'000ULL;

// Where the discarded remainder of a floor quotient lies against half of one unit.
enum class Tail { Below, Half, Above };

struct ScaledValue {
    u64 floor; // requires the exact quotient to stay below 2^64
    Tail tail;
};

constexpr std::uint32_t Pow10_32[10] = {1,      10,      100,      1000,      10000,
                                        100000, 1000000, 10000000, 100000000, 1000000000};

// Unsigned integer of up to 40 32-bit limbs (1280 bits): enough for m * 10^343 and for 2^1024.
class BigUnsigned {
public:
    explicit BigUnsigned(u64 v) {
        limb_[0] = static_cast<std::uint32_t>(v);
        limb_[1] = static_cast<std::uint32_t>(v >> 32);
        size_ = limb_[1] ? 2 : (limb_[0] ? 1 : 0);
    }

    void MulSmall(std::uint32_t f) {
        u64 carry = 0;
        for (int i = 0; i < size_; ++i) {
            u64 p = static_cast<u64>(limb_[i]) * f + carry;
            limb_[i] = static_cast<std::uint32_t>(p);
            carry = p >> 32;
        }
        if (carry) Push(static_cast<std::uint32_t>(carry));
    }

    void MulPow10(int n) {
        for (; n >= 9; n -= 9)
            MulSmall(Pow10_32[9]);
        if (n > 0) MulSmall(Pow10_32[n]);
    }

    void ShiftLeft(int bits) {
        const int words = bits / 32, rest = bits % 32;
        if (size_ == 0) return;
        assert(size_ + words + 1 <= Capacity);
        if (rest) {
            limb_[size_] = 0;
            for (int i = size_; i > 0; --i)
                limb_[i] = (limb_[i] << rest) | (limb_[i - 1] >> (32 - rest));
            limb_[0] <<= rest;
            ++size_;
        }
        if (words) {
            std::memmove(limb_ + words, limb_, size_ * sizeof(std::uint32_t));
            std::memset(limb_, 0, words * sizeof(std::uint32_t));
            size_ += words;
        }
        Trim();
    }

    // Returns where the shifted-out bits lie against half of the new unit; requires bits >= 1.
    Tail ShiftRight(int bits) {
        assert(bits >= 1);
        const bool half = Bit(bits - 1);
        const int below = bits - 1; // bits under the half bit
        bool sticky = false;
        for (int i = 0; i < below / 32 && i < size_; ++i)
            sticky |= limb_[i] != 0;
        if (below % 32 && below / 32 < size_)
            sticky |= (limb_[below / 32] & ((std::uint32_t{1} << (below % 32)) - 1)) != 0;
        const int words = bits / 32, rest = bits % 32;
        if (words >= size_) {
            size_ = 0;
        } else {
            for (int i = 0; i + words < size_; ++i) {
                u64 lo = limb_[i + words];
                u64 hi = (i + words + 1 < size_) ? limb_[i + words + 1] : 0;
                limb_[i] = static_cast<std::uint32_t>(((hi << 32) | lo) >> rest);
            }
            size_ -= words;
            Trim();
        }
        return !half ? Tail::Below : (sticky ? Tail::Above : Tail::Half);
    }

    // Divides in place; returns the remainder.
    std::uint32_t DivSmall(std::uint32_t d) {
        u64 rem = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            u64 cur = (rem << 32) | limb_[i];
            limb_[i] = static_cast<std::uint32_t>(cur / d);
            rem = cur % d;
        }
        Trim();
        return static_cast<std::uint32_t>(rem);
    }

    // Requires the value to fit in 64 bits.
    u64 ToU64() const {
        assert(size_ <= 2);
        return (size_ > 0 ? limb_[0] : 0) | (size_ > 1 ? static_cast<u64>(limb_[1]) << 32 : 0);
    }

private:
    static constexpr int Capacity = 40;

    bool Bit(int i) const { return i / 32 < size_ && (limb_[i / 32] >> (i % 32)) & 1; }
    void Push(std::uint32_t v) {
        assert(size_ < Capacity);
        limb_[size_++] = v;
    }
    void Trim() {
        while (size_ > 0 && limb_[size_ - 1] == 0)
            --size_;
    }

    std::uint32_t limb_[Capacity] = {};
    int size_ = 0;
};

// Where the compiler has 128-bit integers (GCC and clang on 64-bit processors, clang for
// WebAssembly; not GCC for i686), the common cases of Scale take a shortcut through them; the
// general path below gives the same floor and tail, exactly, for every case.
#ifdef __SIZEOF_INT128__
using u128 = unsigned __int128;

constexpr u128 Pow10Table128(int n) {
    u128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// 10^0 .. 10^38, all below 2^128.
constexpr auto Pow10_128 = [] {
    struct Table {
        u128 v[39];
    } t{};
    for (int i = 0; i < 39; ++i)
        t.v[i] = Pow10Table128(i);
    return t;
}();

Tail CompareHalf(u128 rem, u128 unit) {
    const u128 twice = rem * 2; // unit < 2^127, so no overflow
    return twice < unit ? Tail::Below : (twice == unit ? Tail::Half : Tail::Above);
}

#endif

// Returns floor(m * 2^e * 10^s) with the tail of the remainder; requires the quotient < 2^64.
ScaledValue Scale(u64 m, int e, int s) {
#ifdef __SIZEOF_INT128__
    if (s >= 0 && s <= 22) {
        // m < 2^53 and 10^22 < 2^74: the product fits in 128 bits.
        u128 n = static_cast<u128>(m) * Pow10_128.v[s];
        if (e >= 0) return {static_cast<u64>(n << e), Tail::Below};
        const int sh = -e;
        if (sh >= 128) return {0, Tail::Below};
        const u128 unit = static_cast<u128>(1) << sh;
        return {static_cast<u64>(n >> sh), CompareHalf(n & (unit - 1), unit)};
    }
    if (s < 0 && e <= 73 && -s <= 38) {
        // Safe: s < 0 only for values of 10^18 and more, so with m < 2^53 the exponent e is
        // positive; m shifted by at most 73 stays below 2^126 and 10^38 < 2^127, so the
        // dividend, the divisor and twice the remainder (in CompareHalf) all fit in 128 bits.
        const u128 n = static_cast<u128>(m) << e;
        const u128 unit = Pow10_128.v[-s];
        return {static_cast<u64>(n / unit), CompareHalf(n % unit, unit)};
    }
#endif

    BigUnsigned n(m);
    if (s >= 0) {
        n.MulPow10(s);
        if (e >= 0) {
            n.ShiftLeft(e);
            return {n.ToU64(), Tail::Below};
        }
        const Tail tail = n.ShiftRight(-e);
        return {n.ToU64(), tail};
    }
    // Divide by 10^-s: first by 10^(-s-1) keeping only whether anything was left over, then by 10
    // so that the last remainder digit decides the tail.
    n.ShiftLeft(e);
    bool sticky = false;
    int left = -s - 1;
    for (; left >= 9; left -= 9)
        sticky |= n.DivSmall(Pow10_32[9]) != 0;
    if (left > 0) sticky |= n.DivSmall(Pow10_32[left]) != 0;
    const std::uint32_t last = n.DivSmall(10);
    const Tail tail = last < 5   ? Tail::Below
                      : last > 5 ? Tail::Above
                                 : (sticky ? Tail::Above : Tail::Half);
    return {n.ToU64(), tail};
}

} // namespace

DecimalDigits ExactDigits18(double value) {
    assert(std::isfinite(value));
    DecimalDigits d;
    if (value == 0) return d;

    // The builtin, not std::bit_cast: the C++ library of the WebAssembly build lacks it.
    const u64 bits = __builtin_bit_cast(u64, value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const u64 fraction = bits & ((u64{1} << 52) - 1);
    const u64 m = biased ? fraction | (u64{1} << 52) : fraction;
    // value = m * 2^e: the exponent bias 1023 and the 52 fraction bits below the point.
    constexpr int BinaryScale = 1023 + 52;
    const int e = (biased ? biased : 1) - BinaryScale;

    // 10^(E-1) <= |value| < 10^E; the estimate from the binary magnitude is E or E - 1.
    constexpr double Log10Of2 = 0.30102999566398120;
    const int top = e + static_cast<int>(std::bit_width(m)) - 1;
    int exponent = static_cast<int>(std::floor(top * Log10Of2)) + 1;
    ScaledValue r = Scale(m, e, ExpansionDigits - exponent);
    while (r.floor >= Pow10_18)
        r = Scale(m, e, ExpansionDigits - ++exponent);
    while (r.floor < Pow10_17)
        r = Scale(m, e, ExpansionDigits - --exponent);

    u64 q = r.floor;
    if (r.tail == Tail::Above || (r.tail == Tail::Half && (q & 1))) ++q;
    if (q == Pow10_18) {
        // 0.999...95 and the like round up to the next power of ten.
        q = Pow10_17;
        ++exponent;
    }

    for (int i = ExpansionDigits - 1; i >= 0; --i) {
        d.digits[i] = static_cast<char>('0' + q % 10);
        q /= 10;
    }
    d.count = ExpansionDigits;
    while (d.digits[d.count - 1] == '0')
        --d.count;
    d.negative = std::signbit(value);
    d.exponent = exponent;
    return d;
}

void RoundDigits(DecimalDigits& d, std::int64_t decimals, std::int32_t precision) {
    if (d.IsZero()) return;
    std::int64_t k = d.exponent + decimals; // 64-bit: any 32-bit count fits without overflow
    if (k < 0) {
        d = DecimalDigits{};
        return;
    }
    if (k > precision) k = precision;
    if (k >= d.count) return;

    const int cut = static_cast<int>(k);
    if (d.digits[cut] >= '5') {
        // Carry through nines: every 9 left of the cut turns into a dropped trailing zero.
        int i = cut - 1;
        while (i >= 0 && d.digits[i] == '9')
            --i;
        if (i < 0) {
            d.digits[0] = '1';
            d.count = 1;
            ++d.exponent;
        } else {
            ++d.digits[i];
            d.count = i + 1;
        }
    } else {
        int n = cut;
        while (n > 0 && d.digits[n - 1] == '0')
            --n;
        if (n == 0) {
            d = DecimalDigits{};
            return;
        }
        d.count = n;
    }
}

} // namespace vellorin
