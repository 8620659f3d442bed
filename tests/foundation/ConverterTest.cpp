/*
 * Pins down the text that Converter gives for amounts, time spans and names, and the colours it
 * reads from text, mostly through tables of inputs and expected results. Two of the tables share
 * NumberCase but go to different formatters, which part ways above T: one goes on to aa, ab and
 * ba, the other keeps T and lets the number grow.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "foundation/Converter.h"
#include "support/TestGame.h"

namespace Vessik::Core {
namespace {

struct NumberCase {
  double number;
  const char* text;
};

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, FormatsWithSuffixAndRoundsHalvesAwayFromZero) {
  EXPECT_EQ(Converter::NumberTextFormatter(GetParam().number, "F2"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Amounts, NumberTextTest,
                         ::testing::Values(NumberCase{0, "0"}, NumberCase{999, "999"}, NumberCase{999.5, "1000"},
                                           NumberCase{2.5, "3"}, NumberCase{-2.5, "-3"}, NumberCase{-1500, "-1500"},
                                           NumberCase{1000, "1.00K"}, NumberCase{1005, "1.01K"},
                                           NumberCase{1004, "1.00K"}, NumberCase{1234567, "1.23M"},
                                           NumberCase{999999, "1000.00K"}, NumberCase{INT_MAX, "2.15B"},
                                           NumberCase{1e12, "1.00T"}, NumberCase{1e15, "1.00aa"},
                                           NumberCase{2.5e18, "2.50ab"}, NumberCase{1e93, "1.00ba"}));

// Not an amount: written as what it is, never as a zero.
INSTANTIATE_TEST_SUITE_P(NotFinite, NumberTextTest,
                         ::testing::Values(NumberCase{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                                           NumberCase{-std::numeric_limits<double>::quiet_NaN(), "NaN"},
                                           NumberCase{std::numeric_limits<double>::infinity(), "∞"},
                                           NumberCase{-std::numeric_limits<double>::infinity(), "-∞"}));

TEST(NumberTextTest, OtherDecimalCountsFollowTheFormat) {
  EXPECT_EQ(Converter::NumberTextFormatter(1234567, "F0"), "1M");
  EXPECT_EQ(Converter::NumberTextFormatter(1500, "F1"), "1.5K");
}

class OlderNumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(OlderNumberTextTest, KnowsTheSuffixesUpToTAndGrowsInFrontOfIt) {
  EXPECT_EQ(Converter::NumberTextFormatter_test(GetParam().number, "F2"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Amounts, OlderNumberTextTest,
                         ::testing::Values(NumberCase{999, "999"}, NumberCase{1000, "1.00K"},
                                           NumberCase{1.5e12, "1.50T"}, NumberCase{2e15, "2000.00T"}));

struct TimeCase {
  int seconds;
  bool withHour;
  const char* text;
};

class SecondTextTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(SecondTextTest, WritesHoursOnlyWhenAskedBelowADay) {
  EXPECT_EQ(Converter::SecondToFormattedDate(GetParam().seconds, GetParam().withHour), GetParam().text);
}

// Below a day and without the flag the hours are dropped, not folded into the minutes: 3661 gives
// 01:01. From 86400 on they are written whatever the flag says and do not wrap into days, so 90061
// gives 25:01:01. A negative span reads like the positive one.
INSTANTIATE_TEST_SUITE_P(Spans, SecondTextTest,
                         ::testing::Values(TimeCase{59, false, "00:59"}, TimeCase{3600, true, "01:00:00"},
                                           TimeCase{3600, false, "00:00"}, TimeCase{3661, true, "01:01:01"},
                                           TimeCase{3661, false, "01:01"}, TimeCase{86399, true, "23:59:59"},
                                           TimeCase{86400, false, "24:00:00"}, TimeCase{90061, true, "25:01:01"},
                                           TimeCase{-75, false, "01:15"}, TimeCase{-3661, true, "01:01:01"}));

TEST(ConverterTest, TotalHoursDropTheFraction) {
  EXPECT_EQ(Converter::GetTotalHour(7199), 1);
  EXPECT_EQ(Converter::GetTotalHour(90061), 25);
}

TEST(ConverterTest, SmallTextHelpers) {
  EXPECT_EQ(Converter::FirstCharToUpper("hELLO"), "Hello");
  EXPECT_EQ(Converter::FirstCharToUpper(""), "");
  // Each part is followed by a space, the last one included, hence the space at the end.
  EXPECT_EQ(Converter::SplitStringByChar("super_mega_bundle", '_'), "Super Mega Bundle ");
  EXPECT_FLOAT_EQ(Converter::RoundNumber(1.234f, true, 2), 1.23f);
  // With false the value goes up to the next hundredth; the nearest one would be 1.23.
  EXPECT_FLOAT_EQ(Converter::RoundNumber(1.231f, false, 2), 1.24f);
}

TEST(ConverterTest, HexColoursWithAndWithoutAlpha) {
  EXPECT_EQ(Converter::HexToColor("#FF8000"), Engine::Color::FromBytes(255, 128, 0, 255));
  EXPECT_EQ(Converter::HexToColor("0x00FF0080"), Engine::Color::FromBytes(0, 255, 0, 128));
  // Created before the bad text is parsed, so that its log sink is there to catch the error.
  Testing::TestGame harness;
  EXPECT_EQ(Converter::HexToColor("#zz"), Engine::Color::White());
  EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Error, "is not a hexadecimal colour"));
}

}  // namespace
}  // namespace Vessik::Core
