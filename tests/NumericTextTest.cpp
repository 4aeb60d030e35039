// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/NumericText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

using namespace vellorin;

namespace {

// Checks the conversions between text and numbers against tables of inputs with their expected
// results. ParseNumber takes a text and a separator and returns a status with a single-precision
// value, ParseInteger returns an optional, and FormatGeneral goes the other way; the last test
// feeds its output back to ParseNumber. Each row becomes a test of its own, named after the row,
// so names must be unique within a table and use only letters, digits and underscores. Rows that
// expect a failure also expect the value to be positive zero.
struct NumberRow {
    const char* name;
    std::string text;
    const char* separator;
    NumberStatus status;
    float value;
};

// GoogleTest finds this by argument type. The name alone stands for the row, whose text may be a
// megabyte long.
void PrintTo(const NumberRow& row, std::ostream* os) {
    *os << row.name;
}

class ParseNumberTable : public testing::TestWithParam<NumberRow> {};

TEST_P(ParseNumberTable, Reads) {
    const NumberRow& r = GetParam();
    const NumberReading reading = ParseNumber(r.text, r.separator);
    EXPECT_EQ(reading.status, r.status) << r.text.substr(0, 60);
    EXPECT_EQ(reading.value, r.value);
    // EXPECT_EQ takes 0.0 and -0.0 as equal, so the sign is compared separately; the row "-,"
    // expects negative zero.
    EXPECT_EQ(std::signbit(reading.value), std::signbit(r.value));
}

std::string NumberRowName(const testing::TestParamInfo<NumberRow>& info) {
    return info.param.name;
}

constexpr auto Ok = NumberStatus::Ok;
constexpr auto Bad = NumberStatus::Unparsable;
constexpr auto Over = NumberStatus::Overflow;

// The separator may be several bytes long, as U+066B is in UTF-8. Its literal is split before the
// 5, which would otherwise be read as part of the hex escape. A separator without digits is a
// valid zero, even before an exponent.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseNumberTable,
    testing::Values(NumberRow{"comma_decimal", "12,5", ",", Ok, 12.5f},
                    NumberRow{"point_decimal", "12.5", ".", Ok, 12.5f},
                    NumberRow{"point_in_comma_locale", "12.5", ",", Bad, 0},
                    NumberRow{"comma_in_point_locale", "12,5", ".", Bad, 0},
                    NumberRow{"arabic_separator",
                              "1\xd9\xab"
                              "5",
                              "\xd9\xab", Ok, 1.5f},
                    NumberRow{"plus_sign", "+7", ",", Ok, 7},
                    NumberRow{"minus_sign", "-7,25", ",", Ok, -7.25f},
                    NumberRow{"blanks_round_exponent", " 1,5e2 ", ",", Ok, 150},
                    NumberRow{"many_blanks", "    3    ", ",", Ok, 3},
                    NumberRow{"trailing_separator", "3,", ",", Ok, 3},
                    NumberRow{"leading_separator", ",5", ",", Ok, 0.5f},
                    NumberRow{"lone_separator", ",", ",", Ok, 0},
                    NumberRow{"minus_separator_is_negative_zero", "-,", ",", Ok, -0.0f},
                    NumberRow{"separator_then_exponent", ",E5", ",", Ok, 0}),
    NumberRowName);

// A mantissa needs a digit or a separator, so "E5" fails where ",E5" is read. Blanks are skipped
// at the ends only, and a tab is not a blank. The words and hex floats that strtod would take are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Unparsable, ParseNumberTable,
    testing::Values(NumberRow{"empty", "", ",", Bad, 0}, NumberRow{"lone_minus", "-", ",", Bad, 0},
                    NumberRow{"blanks_only", "   ", ",", Bad, 0},
                    NumberRow{"exponent_without_mantissa", "E5", ",", Bad, 0},
                    NumberRow{"blank_inside", "1 2", ",", Bad, 0},
                    NumberRow{"tab_is_no_blank", "\t1", ",", Bad, 0},
                    NumberRow{"two_signs", "--1", ",", Bad, 0},
                    NumberRow{"two_separators", "1,2,3", ",", Bad, 0},
                    NumberRow{"infinity_word", "inf", ",", Bad, 0},
                    NumberRow{"nan_word", "nan", ",", Bad, 0},
                    NumberRow{"hex_float", "0x1p3", ",", Bad, 0},
                    NumberRow{"letters_after", "12abc", ",", Bad, 0},
                    NumberRow{"cyrillic", "\xd0\xb4\xd0\xb2\xd0\xb0", ",", Bad, 0}),
    NumberRowName);

// An exponent takes no more digits once it has reached 500: "5000" stops at 500 and the last 0 is
// left over, which makes the text unparsable, while "4999" is at 499 before its last digit and is
// read whole. Too large is an overflow, but too small is a zero that keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Exponent, ParseNumberTable,
    testing::Values(NumberRow{"e_without_digits", "5E", ",", Ok, 5},
                    NumberRow{"e_sign_without_digits", "5e-", ",", Ok, 5},
                    NumberRow{"negative_exponent", "25e-1", ",", Ok, 2.5f},
                    NumberRow{"leading_zeros_keep_reading", "1e00000000002", ",", Ok, 100},
                    NumberRow{"exponent_499_overflows_single", "1e499", ",", Over, 0},
                    NumberRow{"digit_after_500_is_left_over", "1e5000", ",", Bad, 0},
                    NumberRow{"negative_digit_after_500", "1e-5000", ",", Bad, 0},
                    NumberRow{"4999_past_extended_overflows", "1e4999", ",", Over, 0},
                    NumberRow{"negative_4999_overflows", "-1e4999", ",", Over, 0},
                    NumberRow{"4999_underflows_to_zero", "1e-4999", ",", Ok, 0},
                    NumberRow{"below_single_is_zero", "1e-50", ",", Ok, 0},
                    NumberRow{"negative_below_single", "-1e-50", ",", Ok, -0.0f},
                    NumberRow{"single_denormal", "1e-40", ",", Ok, 9.99994610111476e-41f}),
    NumberRowName);

// 3,40282357e38 lies just above the midpoint between FLT_MAX and 2^128, so it rounds out of range.
// What follows an overflowing number still counts: blanks leave it an overflow, a letter makes it
// unparsable.
INSTANTIATE_TEST_SUITE_P(
    SingleRange, ParseNumberTable,
    testing::Values(
        NumberRow{"point_one_nearest_single", "0,1", ",", Ok, 0.100000001490116119384765625f},
        NumberRow{"hundred_point_one", "100,1", ",", Ok, 100.09999847412109375f},
        NumberRow{"largest_single", "3,4028235e38", ",", Ok, FLT_MAX},
        NumberRow{"past_largest_single", "3,40282357e38", ",", Over, 0},
        NumberRow{"forty_nines", std::string(40, '9'), ",", Over, 0},
        NumberRow{"negative_forty_nines", "-" + std::string(40, '9'), ",", Over, 0},
        NumberRow{"4932_nines_within_extended", std::string(4932, '9'), ",", Over, 0},
        NumberRow{"5000_nines_past_extended", std::string(5000, '9'), ",", Over, 0},
        NumberRow{"5000_nines_then_blanks", std::string(5000, '9') + "  ", ",", Over, 0},
        NumberRow{"5000_nines_then_letter", std::string(5000, '9') + "x", ",", Bad, 0}),
    NumberRowName);

// 1 + 2^-24 + 2^-64 lies exactly halfway between two extended values, which round to either
// side of a single-precision halfway point: a digit far beyond it decides the single result.
const std::string HalfwayDigits =
    "1,0000000596046447754448351086242752217003726400434970855712890625";

// No digit may be cut off, however long the text. The tie rounds to even twice, first to 1 + 2^-24
// and then to 1; a single 1 after 13000 more zeros tips both roundings up, to 1 + 2^-23.
INSTANTIATE_TEST_SUITE_P(
    LongText, ParseNumberTable,
    testing::Values(
        NumberRow{"extended_tie_to_even", HalfwayDigits, ",", Ok, 1.0f},
        NumberRow{"digit_after_13000_zeros", HalfwayDigits + std::string(13000, '0') + "1", ",", Ok,
                  1.00000011920928955078125f},
        NumberRow{"long_leading_zeros", "0," + std::string(100000, '0') + "1e400", ",", Ok, 0},
        NumberRow{"long_integer_digits", "1" + std::string(30, '0'), ",", Ok, 1e30f},
        NumberRow{"megabyte_of_digits", std::string(1 << 20, '7'), ",", Over, 0}),
    NumberRowName);

struct IntegerRow {
    const char* name;
    const char* text;
    std::optional<std::int32_t> value;
};

void PrintTo(const IntegerRow& row, std::ostream* os) {
    *os << row.name;
}

class ParseIntegerTable : public testing::TestWithParam<IntegerRow> {};

TEST_P(ParseIntegerTable, Reads) {
    // Comparing optionals keeps a refused text apart from a zero that was read.
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value);
}

// The lower limit reaches one further from zero than the upper, so 2147483648 is valid only with a
// minus. Unlike ParseNumber, blanks at the ends are refused.
INSTANTIATE_TEST_SUITE_P(
    Integers, ParseIntegerTable,
    testing::Values(IntegerRow{"list_entry", "4", 4}, IntegerRow{"plus", "+6", 6},
                    IntegerRow{"minus", "-2", -2}, IntegerRow{"leading_zeros", "007", 7},
                    IntegerRow{"int_max", "2147483647", 2147483647},
                    IntegerRow{"int_min", "-2147483648", INT32_MIN},
                    IntegerRow{"past_int_max", "2147483648", std::nullopt},
                    IntegerRow{"past_int_min", "-2147483649", std::nullopt},
                    IntegerRow{"twenty_digits", "99999999999999999999", std::nullopt},
                    IntegerRow{"empty", "", std::nullopt},
                    IntegerRow{"lone_sign", "-", std::nullopt},
                    IntegerRow{"leading_blank", " 4", std::nullopt},
                    IntegerRow{"trailing_blank", "4 ", std::nullopt},
                    IntegerRow{"decimal", "4,0", std::nullopt},
                    IntegerRow{"hex", "0x10", std::nullopt},
                    IntegerRow{"letters", "abc", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Fixed notation holds down to 0.00001 and gives way to an exponent at 0.000001 and for 1.5e16,
// whose integer part has 17 digits. Trailing zeros are dropped, and the exponent has neither a
// plus sign nor padding.
TEST(FormatGeneral, FifteenDigitsFixedOrScientific) {
    EXPECT_EQ(FormatGeneral(12.5L, ","), "12,5");
    EXPECT_EQ(FormatGeneral(0.100000001490116119384765625L, ","), "0,100000001490116");
    EXPECT_EQ(FormatGeneral(-3.0L, "."), "-3");
    EXPECT_EQ(FormatGeneral(0.0L, ","), "0");
    EXPECT_EQ(FormatGeneral(0.00001L, ","), "0,00001");
    EXPECT_EQ(FormatGeneral(0.000001L, ","), "1E-6");
    EXPECT_EQ(FormatGeneral(1e20L, ","), "1E20");
    EXPECT_EQ(FormatGeneral(123456789012345.0L, ","), "123456789012345");
    EXPECT_EQ(FormatGeneral(1.5e16L, ","), "1,5E16");
}

// The values include the largest single and a denormal, and the comparison is exact.
TEST(FormatGeneral, ReadsBackAsTheSameSingle) {
    for (float v : {0.1f, 100.1f, -7.25e-3f, 3.4028235e38f, 1e-40f, 123456.7f}) {
        const NumberReading r = ParseNumber(FormatGeneral(v, ","), ",");
        EXPECT_EQ(r.status, NumberStatus::Ok);
        EXPECT_EQ(r.value, v);
    }
}

} // namespace
