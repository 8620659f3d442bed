/*
 * Checks frame time, calendar dates, the clock and random numbers. The frame and clock tests move
 * a test game by hand, so the amounts of time are exact and do not depend on the machine. The time
 * zone tests change the TZ variable of the whole process and put it back at their end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/Game.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

class FixedCounter : public Component {
 public:
  int steps = 0;
  float deltaSeen = 0;
  void OnPhysicsStep() override {
    ++steps;
    deltaSeen = Time::Delta();
  }
};

TEST(TimeTest, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
  Testing::TestGame harness;
  auto& counter = harness.game().Scenes().CreateScene("Test").CreateObject("C").Add<FixedCounter>();
  harness.StepFrames(1);  // Start
  // Drops the steps of the first frame, so the counts below start from zero.
  counter.steps = 0;
  harness.StepFrames(60);
  // 60 frames make one second, and one second holds 50 steps of 0.02. At scale 0 none are added,
  // and at 0.5 another 25, giving 75.
  EXPECT_EQ(counter.steps, 50);
  EXPECT_FLOAT_EQ(counter.deltaSeen, 0.02f);
  Time::SetScale(0);
  harness.StepFrames(60);
  EXPECT_EQ(counter.steps, 50);
  Time::SetScale(0.5f);
  harness.StepFrames(60);
  EXPECT_EQ(counter.steps, 75);
}

TEST(TimeTest, DeltaTimeIsScaledAndCapped) {
  Testing::TestGame harness;
  Game& game = harness.game();
  Time::SetScale(2);
  game.Step(0.1);
  EXPECT_FLOAT_EQ(Time::Delta(), 0.2f);
  EXPECT_FLOAT_EQ(Time::RealDelta(), 0.1f);
  game.Step(1.0);
  // A frame of 1.0 second at scale 2 would give 2.0, but the scaled delta stops at a third of a
  // second. RealTime is not capped and reaches 0.1 + 1.0.
  EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3.0f);
  EXPECT_EQ(Time::FrameNumber(), 2);
  EXPECT_NEAR(Time::RealTime(), 1.1f, 1e-6);
}

TEST(DateTimeTest, CalendarFieldsAndArithmetic) {
  DateTime moment = DateTime::FromParts(2024, 2, 29, 23, 59, 30, DateTimeKind::Utc);
  // 30 + 45 seconds pass midnight by 15. 2024 is a leap year, so the day after 28 February is the
  // 29th and the next is 1 March.
  DateTime later = moment.AddSeconds(45);
  EXPECT_EQ(later.Year(), 2024);
  EXPECT_EQ(later.Month(), 3);
  EXPECT_EQ(later.Day(), 1);
  EXPECT_EQ(later.Hour(), 0);
  EXPECT_EQ(later.Second(), 15);
  EXPECT_DOUBLE_EQ((later - moment).TotalSeconds(), 45.0);
  EXPECT_EQ(DateTime::FromUnixSeconds(0).ToIsoString(), "1970-01-01T00:00:00");
  EXPECT_EQ(DateTime::FromParts(2026, 12, 27, 0, 0, 0).DayOfWeek(), 0);  // a Sunday
}

TEST(DateTimeTest, ArithmeticSaturatesAtTheEnds) {
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-10), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  // Far more seconds than the ticks can hold: the result stops at the end of the range instead of
  // overflowing.
  EXPECT_EQ(DateTime::MinValue().AddSeconds(1e300).Ticks(), DateTime::MaxTicks);
  TimeSpan huge = DateTime::MaxValue() - DateTime::MinValue();
  EXPECT_GT(huge.TotalDays(), 3'000'000);
}

TEST(DateTimeTest, LocalTimeFollowsTheTimeZone) {
  const char* previous = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer from getenv. The pointer is later used only
  // to tell an unset variable from an empty one.
  std::string saved = previous ? previous : "";
  setenv("TZ", "Asia/Kolkata", 1);
  tzset();
  DateTime utc = DateTime::FromParts(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc);
  DateTime local = utc.ToLocalTime();
  // This zone is 5:30 ahead of UTC, so 12:00 becomes 17:30; the half hour shows that minutes are
  // converted too.
  EXPECT_EQ(local.Hour(), 17);
  EXPECT_EQ(local.Minute(), 30);
  EXPECT_EQ(local.ToUniversalTime(), utc);
  if (previous) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
  tzset();
}

TEST(DateTimeTest, LocalTimeFollowsATimeZoneSetAfterTheFirstRead) {
  const char* previous = std::getenv("TZ");
  std::string saved = previous ? previous : "";
  DateTime utc = DateTime::FromParts(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc);
  setenv("TZ", "UTC0", 1);
  EXPECT_EQ(utc.ToLocalTime().Hour(), 12);
  // In this notation the sign is reversed: -5:30 means ahead of UTC, hence 17 o'clock below.
  setenv("TZ", "IST-5:30", 1);  // nobody calls tzset: the engine must read it again
  EXPECT_EQ(utc.ToLocalTime().Hour(), 17);
  EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
  if (previous) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
  tzset();
}

TEST(ClockTest, SimulatedClockMovesWithFramesAndByHand) {
  Testing::TestGame harness;
  DateTime start = Clock::NowUtc();
  harness.StepSeconds(1.0);
  EXPECT_NEAR((Clock::NowUtc() - start).TotalSeconds(), 1.0, 1e-3);
  harness.MoveClock(30 * 60);
  // The second stepped earlier still counts, so 30 minutes and 1/60 of a minute have passed.
  EXPECT_NEAR((Clock::NowUtc() - start).TotalMinutes(), 30.0 + 1.0 / 60, 1e-3);
}

TEST(ClockTest, WallClockGoesOnAcrossARestart) {
  Testing::TestGame harness;
  harness.MoveClock(3600);
  DateTime before = Clock::NowUtc();
  harness.Restart();
  EXPECT_EQ(Clock::NowUtc(), before);
}

TEST(RandomTest, SeededDrawsRepeatAndKeepTheirBounds) {
  RandomSource a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    int inclusive = a.RangeInclusive(0, 2);
    EXPECT_EQ(inclusive, b.RangeInclusive(0, 2));
    EXPECT_GE(inclusive, 0);
    EXPECT_LE(inclusive, 2);
    int exclusive = a.RangeExclusive(0, 2);
    // The result is not needed, but the draw is: without it b would fall behind a, and the
    // comparison in the next round would fail.
    b.RangeExclusive(0, 2);
    EXPECT_LT(exclusive, 2);
  }
  // An empty range gives its lower bound instead of failing.
  EXPECT_EQ(a.RangeExclusive(5, 5), 5);
}

}  // namespace
}  // namespace Vessik::Engine
