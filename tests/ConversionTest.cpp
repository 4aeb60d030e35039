// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Conversion.h"
#include "engine/Extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vellorin;

namespace {

// Checks Convert from two sides: the line of text it returns and the numbers it leaves in the
// ConversionState passed to it. Two tables drive parameterized tests, one comparing whole lines in
// both directions, the other the stored angle alone; the single tests after them cover what a
// table row cannot, such as several calls on one state. The number of decimals travels in the
// state, so it has to be set before the call that formats with it.
struct Case {
    const char* name;
    int direction;
    // Real and imaginary part for AlgToExp; modulus and angle in degrees for ExpToAlg.
    float first;
    float second;
    std::int32_t decimals;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ConversionTable : public testing::TestWithParam<Case> {};

TEST_P(ConversionTable, ResultLine) {
    const Case& c = GetParam();
    ConversionState state;
    state.Decimals = c.decimals;
    const auto line = Convert(state, c.direction, c.first, c.second, ",");
    // Stops here on an empty result, since the next line dereferences it.
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, c.expected);
}

// GoogleTest takes only unique names of letters, digits and underscores, hence "minus1" in place
// of "-1".
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// The joiner carries the sign of the second number, even when its digits are all zero: 1 at 180
// degrees ends in "-j 0,0000". An angle of 1e21 gives an argument near 1.7e19, above 2^63, so both
// parts become zero.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ConversionTable,
    testing::Values(Case{"alg_3_4", AlgToExp, 3, 4, 4, "5,0000 e^ j 53,1301"},
                    Case{"alg_minus1_minus1", AlgToExp, -1, -1, 4, "1,4142 e^-j 135,0000"},
                    Case{"alg_minus1_0", AlgToExp, -1, 0, 4, "1,0000 e^ j 180,0000"},
                    Case{"alg_0_minus2", AlgToExp, 0, -2, 4, "2,0000 e^-j 90,0000"},
                    Case{"exp_2_30", ExpToAlg, 2, 30, 4, "1,7321 +j 1,0000"},
                    Case{"exp_1_90", ExpToAlg, 1, 90, 4, "0,0000 +j 1,0000"},
                    Case{"exp_1_180", ExpToAlg, 1, 180, 4, "-1,0000 -j 0,0000"},
                    Case{"exp_1_minus180", ExpToAlg, 1, -180, 4, "-1,0000 +j 0,0000"},
                    Case{"exp_1_360", ExpToAlg, 1, 360, 4, "1,0000 +j 0,0000"},
                    Case{"exp_single_modulus", ExpToAlg, 100.1f, 0, 6, "100,099998 +j 0,000000"},
                    Case{"exp_zero_modulus", ExpToAlg, 0, 123.25f, 4, "0,0000 +j 0,0000"},
                    Case{"exp_huge_angle", ExpToAlg, 7, 1e21f, 4, "0,0000 +j 0,0000"},
                    Case{"alg_zero", AlgToExp, 0, 0, 4, "0,0000 e^ j 0,0000"},
                    Case{"alg_negative_zeros", AlgToExp, -0.0f, -0.0f, 2, "0,00 e^ j 0,00"},
                    // t - 180 rounds to exactly -180 when the imaginary part is tiny.
                    Case{"alg_tiny_negative_imaginary", AlgToExp, -3.718059262366397e19f,
                         -6.854171178551978e-41f, 4, "3,718059262366397E0019 e^-j 180,0000"},
                    Case{"alg_scientific_modulus", AlgToExp, 0x3p66f, 0x4p66f, 4,
                         "3,68934881474191E0020 e^ j 53,1301"}),
    CaseName);

struct AngleCase {
    const char* name;
    float re;
    float im;
    double angle;
};

void PrintTo(const AngleCase& c, std::ostream* os) {
    *os << c.name;
}

class AngleRules : public testing::TestWithParam<AngleCase> {};

// Each rule of the angle, tested on the stored slot; the zero number always gets 0.
TEST_P(AngleRules, StoredAngle) {
    const AngleCase& c = GetParam();
    ConversionState state;
    // A nonzero start exposes a path that leaves the slot unwritten, above all for the zero
    // number, which expects 0.
    state.AngleDeg = 77; // left by an earlier conversion
    state.Decimals = 4;
    Convert(state, AlgToExp, c.re, c.im, ",");
    EXPECT_NEAR(state.AngleDeg, c.angle, 1e-12);
    // EXPECT_NEAR takes -0 and +0 as equal; only the sign bit tells them apart.
    EXPECT_EQ(std::signbit(state.AngleDeg), std::signbit(c.angle));
}

// An imaginary part of -0 on the negative real axis still gives +180, where std::atan2 would give
// -180 degrees.
INSTANTIATE_TEST_SUITE_P(SixRules, AngleRules,
                         testing::Values(AngleCase{"re_positive", 1, 1, 45},
                                         AngleCase{"re_positive_im_negative", 1, -1, -45},
                                         AngleCase{"second_quadrant", -1, 1, 135},
                                         AngleCase{"third_quadrant", -1, -1, -135},
                                         AngleCase{"positive_imaginary_axis", 0, 2, 90},
                                         AngleCase{"negative_imaginary_axis", 0, -2, -90},
                                         AngleCase{"negative_real_axis", -3, 0, 180},
                                         AngleCase{"negative_real_negative_zero", -3, -0.0f, 180},
                                         AngleCase{"negative_zero_real", -0.0f, 5, 90},
                                         AngleCase{"zero", 0, 0, 0},
                                         AngleCase{"negative_zeros", -0.0f, -0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConversionState, SlotsFollowTheirMeaningInBothDirections) {
    ConversionState state;
    state.Decimals = 4;
    Convert(state, AlgToExp, 3, 4, ",");
    EXPECT_EQ(state.Re, 3);
    EXPECT_EQ(state.Im, 4);
    EXPECT_EQ(state.Modulus, 5);
    EXPECT_DOUBLE_EQ(state.AngleDeg, 53.13010235415598);

    // Runs on the same state, so the slots of the first conversion must be overwritten.
    Convert(state, ExpToAlg, 0.1f, 30, ",");
    EXPECT_EQ(state.Modulus, 0.100000001490116119384765625); // widened exactly from single
    EXPECT_EQ(state.AngleDeg, 30);
    EXPECT_EQ(state.Decimals, 4);
}

TEST(ConversionState, UnknownDirectionChangesNothing) {
    // Five different values, so that a write to one slot or a swap of two shows.
    ConversionState state{1, 2, 3, 4, 5};
    for (int direction : {-1, 2, 1000}) {
        EXPECT_FALSE(Convert(state, direction, 9, 9, ",").has_value());
        EXPECT_EQ(state.Re, 1);
        EXPECT_EQ(state.Im, 2);
        EXPECT_EQ(state.Modulus, 3);
        EXPECT_EQ(state.AngleDeg, 4);
        EXPECT_EQ(state.Decimals, 5);
    }
}

// Pi rounded to 64 bits lies slightly above the true pi, so the sine at 180 degrees is about
// -5e-20. With pi as a double it would be about +1.2e-16 and the joiner would turn to plus.
TEST(ConversionState, TinyNegativeSineChoosesMinusJoiner) {
    ConversionState state;
    state.Decimals = 4;
    Convert(state, ExpToAlg, 1, 180, ",");
    EXPECT_EQ(state.Re, -1);
    EXPECT_LT(state.Im, 0);
    EXPECT_GT(state.Im, -1e-19);
}

// The trigonometric limit: the last single angle whose argument stays below 2^63 is converted,
// the next one counts as sine = cosine = 0.
TEST(TrigLimit, ArgumentReaching2To63) {
    using vellorin::Extended;
    // Multiplies before dividing, in extended precision; another order could round differently and
    // move the limit by a step.
    const auto argumentReaches = [](float angle) {
        const Extended r = vellorin::Pi() * Extended::FromFloat(angle) / Extended(180);
        return CompareMagnitudes(r, vellorin::TrigLimit()) >= 0;
    };
    // The limit is near 2^63 * 180 / pi = 5.2846e20, so the search starts just above it. The first
    // loop steps down below the limit; the second climbs while the next single still stays below.
    float below = 5.3e20f;
    while (argumentReaches(below))
        below = std::nextafter(below, 0.0f);
    while (!argumentReaches(std::nextafter(below, 1e30f)))
        below = std::nextafter(below, 1e30f);
    const float at = std::nextafter(below, 1e30f);

    ConversionState state;
    state.Decimals = 4;
    EXPECT_EQ(*Convert(state, ExpToAlg, 1000, at, ","), "0,0000 +j 0,0000");
    EXPECT_EQ(state.Re, 0);
    EXPECT_EQ(state.Im, 0);

    Convert(state, ExpToAlg, 1000, below, ",");
    // A modulus of 1000 shows that sine and cosine were really computed; the zero pair would give
    // 0.
    EXPECT_NEAR(std::hypot(state.Re, state.Im), 1000, 1e-9);
    // The limit goes by magnitude, so the negative angle is cut off too.
    EXPECT_EQ(*Convert(state, ExpToAlg, 1000, -at, ","), "0,0000 +j 0,0000");
}

TEST(ConversionState, OtherSeparatorsReachEveryNumber) {
    ConversionState state;
    state.Decimals = 2;
    EXPECT_EQ(*Convert(state, ExpToAlg, 2, 30, "."), "1.73 +j 1.00");
    // The separator may be several bytes long. The literal is split because a hex escape swallows
    // every hex digit after it: "\xab41" would be read as one escape.
    EXPECT_EQ(*Convert(state, AlgToExp, -1, -1, "\xd9\xab"), "1\xd9\xab"
                                                             "41 e^-j 135\xd9\xab"
                                                             "00");
}

} // namespace
