// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FormatFixed.h"

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

using namespace vellorin;

using vellorin::FormatFixed;

namespace {

struct Row {
    const char* name;
    double value;
    std::int32_t decimals;
    const char* separator;
    const char* expected;
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class FormatFixedTable : public testing::TestWithParam<Row> {};

TEST_P(FormatFixedTable, Renders) {
    const Row& r = GetParam();
    EXPECT_EQ(FormatFixed(r.value, r.decimals, r.separator), r.expected)
        << r.name << ": " << r.value << " with " << r.decimals << " decimals";
}

std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

#define TABLE(group, ...)                                                                          \
    INSTANTIATE_TEST_SUITE_P(group, FormatFixedTable, testing::Values(__VA_ARGS__), RowName)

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

TABLE(ZeroAndNegativeZero,                          //
      Row{"zero", 0.0, 4, ",", "0,0000"},           //
      Row{"negative_zero", -0.0, 4, ",", "0,0000"}, //
      Row{"zero_no_decimals", 0.0, 0, ",", "0"},    //
      Row{"negative_zero_18", -0.0, 18, ",", "0,000000000000000000"});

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

TABLE(CarryingThroughNines,                              //
      Row{"into_new_digit", 9.99996, 4, ",", "10,0000"}, //
      Row{"negative_into_new_digit", -9.99996, 4, ",", "-10,0000"},
      Row{"inner_nines", 1.999951, 4, ",", "2,0000"},    //
      Row{"all_nines_to_one", 0.99999, 3, ",", "1,000"}, //
      Row{"to_hundreds", 950, -2, ",", "1000,000000000000000000"});

TABLE(RoundingToZero,                                         //
      Row{"below_half_unit", 0.00004, 4, ",", "0,0000"},      //
      Row{"negative_below_half", -0.00004, 4, ",", "0,0000"}, //
      Row{"far_below", 1e-300, 4, ",", "0,0000"},             //
      Row{"denormal", 4.9406564584124654e-324, 4, ",", "0,0000"},
      Row{"negative_k", -0.04, 0, ",", "0"},       //
      Row{"k_zero_below_five", -0.4, 0, ",", "0"}, //
      Row{"tiny_negative_sine", -5.0165576136843e-20, 4, ",", "0,0000"});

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
    static_assert(std::size(expected) == 46);
    for (int d = -20; d <= 25; ++d)
        EXPECT_EQ(FormatFixed(v, d, ","), expected[d + 20]) << "decimals " << d;
}

// Independent reference: glibc prints the exactly rounded 18 significant digits; plain integer
// arithmetic on them does the rounding at the count and the layout.
std::string Reference(double v, std::int32_t decimals, const std::string& sep) {
    const int shown = (decimals >= 0 && decimals <= 17) ? decimals : 18;
    const std::string zero = shown ? "0" + sep + std::string(shown, '0') : "0";
    if (v == 0) return zero;

    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(static_cast<long double>(v)));
    // buf is "d.ddddddddddddddddde+XX": 18 significant digits and a decimal exponent.
    std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 17);
    const long long q = std::stoll(digits);
    const long long exponent = std::strtoll(std::strchr(buf, 'e') + 1, nullptr, 10) + 1;

    long long k = exponent + decimals;
    if (k < 0) return zero;
    if (k > 16) k = 16;
    long long unit = 1;
    for (long long i = k; i < 18; ++i)
        unit *= 10;
    long long r = q / unit;
    if ((q % unit) * 2 >= unit) ++r;
    if (r == 0) return zero;

    std::string s = std::to_string(r);
    const long long intDigits = exponent - k + static_cast<long long>(s.size());
    while (s.size() > 1 && s.back() == '0')
        s.pop_back();
    std::string out = v < 0 ? "-" : "";
    if (intDigits > 16) {
        out += s.substr(0, 1);
        if (s.size() > 1) out += sep + s.substr(1);
        std::string e = std::to_string(intDigits - 1);
        if (decimals >= 0 && decimals <= 4 && static_cast<int>(e.size()) < decimals)
            e.insert(0, decimals - e.size(), '0');
        return out + "E" + e;
    }
    auto at = [&](long long i) {
        return i >= 0 && i < static_cast<long long>(s.size()) ? s[i] : '0';
    };
    if (intDigits <= 0)
        out += '0';
    else
        for (long long i = 0; i < intDigits; ++i)
            out += at(i);
    if (shown) {
        out += sep;
        for (long long j = 0; j < shown; ++j)
            out += at(intDigits + j);
    }
    return out;
}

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
            v = std::bit_cast<double>(rng());
        while (!std::isfinite(v));
        return v;
    }
    case 1: { // a short decimal, often right on or next to a half
        const double scale = std::pow(10.0, static_cast<int>(rng() % 24) - 12);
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
