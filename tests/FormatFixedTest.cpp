// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FormatFixed.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace vellorin;

using vellorin::FormatFixed;

namespace {

// Checks FormatFixed in three ways: named rows with written-out results, one value at each count
// from -20 to 25, and random pairs compared with a separate reference. The reference takes the
// exact decimal digits from ExactValue, rounds them to 18 significant digits and then at the
// requested place, and lays out the text. Both roundings carry through Increment. RandomValue and
// RandomCount draw from one generator with a fixed seed, so a rerun of the same build meets the
// same pairs.
struct Row {
    const char* name;
    double value;
    std::int32_t decimals;
    const char* separator;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to share Row's namespace. Without
// it a failing row would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class FormatFixedTable : public testing::TestWithParam<Row> {};

TEST_P(FormatFixedTable, Renders) {
    const Row& r = GetParam();
    EXPECT_EQ(FormatFixed(r.value, r.decimals, r.separator), r.expected)
        << r.name << ": " << r.value << " with " << r.decimals << " decimals";
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must differ
// within a group. A new row's name has to keep to that.
std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// The rows are taken as variable arguments because the preprocessor does not treat braces as
// grouping: the commas inside Row{...} split each row, and __VA_ARGS__ joins the pieces again.
#define TABLE(group, ...)                                                                          \
    INSTANTIATE_TEST_SUITE_P(group, FormatFixedTable, testing::Values(__VA_ARGS__), RowName)

// A negative count rounds left of the point and still prints 18 decimals: 850 at -2 gives 900. One
// third shows 16 significant digits and then zeros. The Arabic literal is split because a hex
// escape takes in all hex digits that follow, so "\xab50" would be read as one character.
TABLE(WorkedExamples,                                              //
      Row{"five", 5, 4, ",", "5,0000"},                            //
      Row{"angle_3_4", 53.13010235415598, 4, ",", "53,1301"},      //
      Row{"point_one_18", 0.1, 18, ",", "0,100000000000000000"},   //
      Row{"third_20", 1.0 / 3, 20, ",", "0,333333333333333300"},   //
      Row{"hundreds_850", 850, -2, ",", "900,000000000000000000"}, //
      Row{"point_separator", 1.5, 2, ".", "1.50"},                 //
      Row{"arabic_separator", 1.5, 2, "\xd9\xab",
          "1\xd9\xab"
          "50"});

// Negative zero prints without a sign, and a count of 0 leaves out the separator as well as the
// decimals.
TABLE(ZeroAndNegativeZero,                          //
      Row{"zero", 0.0, 4, ",", "0,0000"},           //
      Row{"negative_zero", -0.0, 4, ",", "0,0000"}, //
      Row{"zero_no_decimals", 0.0, 0, ",", "0"},    //
      Row{"negative_zero_18", -0.0, 18, ",", "0,000000000000000000"});

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3. What counts is the stored binary
// value, so 1.005, held slightly below, gives 1,00. In the last row the count 17 is capped at 16
// significant digits, and the 5 that follows raises the 16th digit from 6 to 7.
TABLE(Halves,                                        //
      Row{"eighth_at_2", 0.125, 2, ",", "0,13"},     //
      Row{"two_and_half", 2.5, 0, ",", "3"},         //
      Row{"minus_two_and_half", -2.5, 0, ",", "-3"}, //
      Row{"half_at_0", 0.5, 0, ",", "1"},            //
      Row{"five_hundred_thousandths", 0.00005, 4, ",", "0,0001"},
      Row{"binary_below_decimal_half", 1.005, 2, ",", "1,00"}, // 1.00499999999999989...
      Row{"binary_below_half_at_4", 1.99995, 4, ",", "1,9999"},
      // 0.1234567890123456496...: its 18 digits end in an exact 5 at the 17th place.
      Row{"half_at_16th_digit", 0.12345678901234565, 17, ",", "0,12345678901234570"});

// A carry out of the first digit moves the point. 9.99996 at 4 keeps 99999, the next digit 6
// carries, and the value becomes 10,0000. 950 at -2 keeps the single digit 9 and becomes 1000.
TABLE(CarryingThroughNines,                              //
      Row{"into_new_digit", 9.99996, 4, ",", "10,0000"}, //
      Row{"negative_into_new_digit", -9.99996, 4, ",", "-10,0000"},
      Row{"inner_nines", 1.999951, 4, ",", "2,0000"},    //
      Row{"all_nines_to_one", 0.99999, 3, ",", "1,000"}, //
      Row{"to_hundreds", 950, -2, ",", "1000,000000000000000000"});

// A value that rounds to zero loses its sign. With k as the number of digits kept, -0.4 at count 0
// has k = 0 and a first digit below 5; -0.04 has k = -1 and is zero without looking at a digit.
TABLE(RoundingToZero,                                         //
      Row{"below_half_unit", 0.00004, 4, ",", "0,0000"},      //
      Row{"negative_below_half", -0.00004, 4, ",", "0,0000"}, //
      Row{"far_below", 1e-300, 4, ",", "0,0000"},             //
      Row{"denormal", 4.9406564584124654e-324, 4, ",", "0,0000"},
      Row{"negative_k", -0.04, 0, ",", "0"},       //
      Row{"k_zero_below_five", -0.4, 0, ",", "0"}, //
      Row{"tiny_negative_sine", -5.0165576136843e-20, 4, ",", "0,0000"});

// More than 16 digits before the point switches to an exponent. Counts from 0 to 4 then set the
// least width of the exponent: 1e20 gives E20 at 2, E020 at 3 and E0020 at 4, while a count of 6
// adds no zeros.
TABLE(ScientificSwitch,                                         //
      Row{"e20_d4", 1e20, 4, ",", "1E0020"},                    //
      Row{"e20_d1", 1e20, 1, ",", "1E20"},                      //
      Row{"e20_d2", 1e20, 2, ",", "1E20"},                      //
      Row{"e20_d3", 1e20, 3, ",", "1E020"},                     //
      Row{"e20_d0", 1e20, 0, ",", "1E20"},                      //
      Row{"digits_d4", 1.2345678e17, 4, ",", "1,2345678E0017"}, //
      Row{"digits_d6", 1.2345678e17, 6, ",", "1,2345678E17"},   //
      Row{"negative", -1.5e300, 4, ",", "-1,5E0300"},           //
      Row{"sixteen_digits_stay_fixed", 9999999999999998.0, 1, ",", "9999999999999998,0"},
      Row{"seventeen_digits_cut_to_16", 99999999999999984.0, 0, ",", "9,999999999999998E16"},
      Row{"largest_double", 1.7976931348623157e308, 2, ",", "1,797693134862316E308"},
      Row{"fifteen_digits_after_point", 1.2345678901234567e20, 4, ",", "1,234567890123457E0020"});

// The count is added to the decimal exponent, so the extreme counts check that this sum does not
// wrap. -2.5e-20 at 25 keeps its digits when rounded, but they lie beyond the 18 printed decimals;
// the value is not zero, so the minus stays in front of zeros.
TABLE(RangeLimits,                                                     //
      Row{"int_max_count", 0.1, INT_MAX, ",", "0,100000000000000000"}, //
      Row{"int_min_count", 12345.678, INT_MIN, ",", "0,000000000000000000"},
      Row{"minus_one_count", 1234.5, -1, ",", "1230,000000000000000000"},
      Row{"count_above_16_digits", 123.456, 19, ",", "123,456000000000000000"},
      Row{"rounding_place_past_printed_keeps_sign", -2.5e-20, 25, ",", "-0,000000000000000000"},
      Row{"huge_int_max", 1e300, INT_MAX, ",", "1E300"}, //
      Row{"huge_int_min", -1e300, INT_MIN, ",", "0,000000000000000000"},
      Row{"smallest_normal", 2.2250738585072014e-308, INT_MAX, ",", "0,000000000000000000"});

// One value at every count from -20 to 25.
TEST(EveryCount, OneValue) {
    // The value has four digits before the point, so a count d keeps 4 + d digits: -3 keeps one
    // and gives 1000, while 12 keeps all 16.
    const double v = 1234.56789012345;
    const char* expected[] = {
        "0,000000000000000000", // -20
        "0,000000000000000000", // -19
        "0,000000000000000000",
        "0,000000000000000000",
        "0,000000000000000000",
        "0,000000000000000000",
        "0,000000000000000000",
        "0,000000000000000000",
        "0,000000000000000000",
        "0,000000000000000000",
        "0,000000000000000000",
        "0,000000000000000000",
        "0,000000000000000000",
        "0,000000000000000000",
        "0,000000000000000000",
        "0,000000000000000000",    // -5
        "0,000000000000000000",    // -4: k = 0, first digit 1 < 5
        "1000,000000000000000000", // -3
        "1200,000000000000000000", // -2
        "1230,000000000000000000", // -1
        "1235",                    // 0
        "1234,6",
        "1234,57",
        "1234,568",
        "1234,5679",
        "1234,56789",
        "1234,567890",
        "1234,5678901",
        "1234,56789012",
        "1234,567890123",
        "1234,5678901235", // 10
        "1234,56789012345",
        "1234,567890123450", // 12: the 16th significant digit is the last
        "1234,5678901234500",
        "1234,56789012345000",
        "1234,567890123450000",
        "1234,5678901234500000",
        "1234,56789012345000000",  // 17
        "1234,567890123450000000", // 18
        "1234,567890123450000000", // 19
        "1234,567890123450000000",
        "1234,567890123450000000",
        "1234,567890123450000000",
        "1234,567890123450000000",
        "1234,567890123450000000",
        "1234,567890123450000000", // 25
    };
    // Ties the table to the loop below: 25 - (-20) + 1 = 46 entries, with count d at index d + 20.
    static_assert(std::size(expected) == 46);
    for (int d = -20; d <= 25; ++d)
        EXPECT_EQ(FormatFixed(v, d, ","), expected[d + 20]) << "decimals " << d;
}

// Independent reference, from the exact value and the rule as it is written, in decimal-string
// arithmetic of its own. glibc prints a double's exact decimal value with 1100 decimals (a
// double has at most 1074).
struct Decimal {
    std::string digits; // significant digits, no leading zero; empty for zero
    long long point;    // the value is 0.digits * 10^point
};

// Drops the sign and returns digits and point for the magnitude. 0.0625 is printed as "0.0625" and
// zeros, so the point is at 1 and the first digit of "00625..." at 2, giving digits "625" and
// point 1 - 2 = -1.
Decimal ExactValue(double v) {
    // The largest double needs 309 digits before the point; with the point, 1100 decimals and the
    // terminator that is 1411 characters.
    std::vector<char> buf(1500);
    std::snprintf(buf.data(), buf.size(), "%.1100f", std::fabs(v));
    const std::string text(buf.data());
    const std::size_t dot = text.find('.');
    const std::string all = text.substr(0, dot) + text.substr(dot + 1);
    const std::size_t first = all.find_first_not_of('0');
    // Zero has no first digit to cut from, and substr would throw on npos.
    if (first == std::string::npos) return {"", 0};
    std::string digits = all.substr(first);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, static_cast<long long>(dot) - static_cast<long long>(first)};
}

// Adds one unit at the last digit of digits (a string of n digits), carrying; returns whether
// the carry left the string (it is then all zeros).
bool Increment(std::string& digits) {
    // Walks from the last digit to the first: "199" becomes "200" and returns false, "99" becomes
    // "00" and returns true. An empty string returns true at once, which Reference needs when it
    // keeps no digits: 0.5 at count 0 becomes 1.
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

std::string Reference(double v, std::int32_t decimals, const std::string& sep) {
    // "Step A, decimal digits": 18 significant digits of the exact value, ties to even.
    Decimal d = ExactValue(v);
    if (!d.digits.empty()) {
        std::string kept = d.digits.substr(0, 18);
        // Padding to 18 digits guarantees that the digit at position k exists for each k up to 16.
        kept.resize(18, '0');
        const std::string rest = d.digits.size() > 18 ? d.digits.substr(18) : "";
        // An exact tie is a 5 followed by zeros only; it rounds up only when the last kept digit
        // is odd.
        const bool tie =
            !rest.empty() && rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
        const bool up = !rest.empty() && (rest[0] > '5' || (rest[0] == '5' && !tie) ||
                                          (tie && (kept.back() - '0') % 2 == 1));
        // Eighteen nines turn into zeros on the carry, so the digits become 1 and 17 zeros and the
        // point moves one place right.
        if (up && Increment(kept)) {
            kept = "1" + std::string(17, '0');
            ++d.point;
        }
        d.digits = kept;
        // "k = E + D ... if k > P, k = P", then half away from zero at position k.
        long long k = d.point + decimals;
        // k is a long long because the point plus a count near INT_MAX would overflow 32 bits.
        // Below zero, the value is under a tenth of the rounding unit and so rounds to zero.
        if (k < 0) {
            d.digits.clear();
        } else {
            if (k > 16) k = 16;
            const bool carry = d.digits[k] >= '5';
            d.digits.resize(k);
            if (carry && Increment(d.digits)) {
                d.digits = "1";
                ++d.point;
            }
        }
        // Removing trailing zeros makes an empty string the one sign of zero, which the minus and
        // the exponent below rely on.
        const std::size_t last = d.digits.find_last_not_of('0');
        d.digits = last == std::string::npos ? "" : d.digits.substr(0, last + 1);
    }
    // "Step B, text".
    const bool minus = !d.digits.empty() && std::signbit(v);
    std::string out = minus ? "-" : "";
    const long long E = d.digits.empty() ? 0 : d.point;
    if (E > 16) {
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1) out += sep + d.digits.substr(1);
        std::string exponent = std::to_string(E - 1);
        while (decimals >= 0 && decimals <= 4 && static_cast<long long>(exponent.size()) < decimals)
            exponent = "0" + exponent;
        return out + "E" + exponent;
    }
    // Positions outside the kept digits read as '0'. With digits "5" and point -1 (0,05), the
    // first decimal asks for position -1 and gets '0', the second asks for 0 and gets '5'.
    const auto digitAt = [&](long long position) { // position 0 is the first significant digit
        return position >= 0 && position < static_cast<long long>(d.digits.size())
                   ? d.digits[position]
                   : '0';
    };
    if (E <= 0) out += "0";
    for (long long i = 0; i < E; ++i)
        out += digitAt(i);
    const long long shownDecimals = (decimals >= 0 && decimals <= 17) ? decimals : 18;
    if (shownDecimals > 0) {
        out += sep;
        for (long long j = 0; j < shownDecimals; ++j)
            out += digitAt(E + j); // places right of the point; negative E gives leading zeros
    }
    return out;
}

// About one draw in sixteen takes any 32-bit count and one in sixteen lies within two of a limit;
// the rest fall between -20 and 25, where the result depends most on the count.
std::int32_t RandomCount(std::mt19937_64& rng) {
    switch (rng() % 16) {
    case 0:
        return static_cast<std::int32_t>(rng());
    case 1:
        return (rng() & 1) ? INT_MAX - static_cast<std::int32_t>(rng() % 3)
                           : INT_MIN + static_cast<std::int32_t>(rng() % 3);
    default:
        return static_cast<std::int32_t>(rng() % 46) - 20;
    }
}

double RandomValue(std::mt19937_64& rng) {
    switch (rng() % 4) {
    case 0: { // any finite bit pattern: every magnitude, denormals included
        double v;
        do
            v = __builtin_bit_cast(double, rng());
        while (!std::isfinite(v));
        return v;
    }
    case 1: { // a short decimal, often right on or next to a half
        const double scale = std::pow(10.0, static_cast<int>(rng() % 24) - 12);
        // Half of a whole number of up to a million either way, scaled by a power of ten from -12
        // to 11, so many values end in a decimal 5.
        return (static_cast<double>(rng() % 2000001) - 1000000) / 2 * scale;
    }
    case 2: // exact binary halves and quarters
        return std::ldexp(static_cast<double>(rng() % (1u << 30)) + 0.5,
                          static_cast<int>(rng() % 40) - 20);
    default: // ordinary magnitudes, as results of conversions
        return std::uniform_real_distribution<double>(-1e6, 1e6)(rng) *
               std::pow(10.0, static_cast<int>(rng() % 30) - 15);
    }
}

TEST(ExactReference, RandomValuesEveryMagnitude) {
    std::mt19937_64 rng(20261215);
    int failures = 0;
    // Stops after 20 mismatches, so that one broken rule does not flood the log. The hexadecimal
    // form in the message gives the exact double to repeat a case with.
    for (int i = 0; i < 200000 && failures < 20; ++i) {
        const double v = RandomValue(rng);
        const std::int32_t d = RandomCount(rng);
        const std::string sep = (i % 3 == 0) ? "." : ",";
        const std::string expected = Reference(v, d, sep);
        const std::string actual = FormatFixed(v, d, sep);
        if (actual != expected) {
            ++failures;
            ADD_FAILURE() << "value " << std::hexfloat << v << std::defaultfloat << " (" << v
                          << ") decimals " << d << ": got " << actual << ", want " << expected;
        }
    }
}

} // namespace
