/*
 * Checks a timed period of unlimited lives, held as a start time and a duration. A grant during
 * the period adds to the duration and keeps the start, while one after its end begins a new period
 * at the current time. The remaining time is worked out from the clock, so the tests move the
 * clock both ways and relaunch to see which start time was kept.
 */
#include "economy/UnlimitedLives.h"

#include <gtest/gtest.h>

#include "../foundation/StorageFixture.h"
#include "platform/engine/Clock.h"

namespace Vessik::Economy {
namespace {

using Engine::LogLevel;

class UnlimitedLivesTest : public Testing::StorageFixture {
 protected:
  UnlimitedLives& AddPeriod() { return game().Assets().Add<UnlimitedLives>("UnlimitedLives"); }
  UnlimitedLives& RelaunchPeriod() {
    Relaunch();
    return AddPeriod();
  }
};

TEST_F(UnlimitedLivesTest, FreshFileHoldsNoPeriodAndItsCountdownDoesNotWrap) {
  UnlimitedLives& period = AddPeriod();
  EXPECT_FALSE(period.HaveUnlimitedLives());
  // With no period ever granted the result must stay negative; a very long elapsed time wrapped
  // into a positive int would look like a running period.
  EXPECT_LT(period.CalculateRemainingTimes(), 0);
}

TEST_F(UnlimitedLivesTest, GrantWhileRunningLengthensTheSamePeriodAndPersists) {
  UnlimitedLives& period = AddPeriod();
  period.AddUnlimitedLives(3600);
  auto start = period.UnlimitedLivesStartTime();
  test.MoveClock(1800);
  period.AddUnlimitedLives(2 * 3600);
  EXPECT_EQ(period.UnlimitedTimeDuration(), 3 * 3600);
  // One hour plus two gives 10800 seconds, and 1800 have passed since the unchanged start, leaving
  // 9000.
  EXPECT_EQ(period.CalculateRemainingTimes(), 9000);

  UnlimitedLives& loaded = RelaunchPeriod();
  EXPECT_EQ(loaded.UnlimitedLivesStartTime(), start);
  EXPECT_TRUE(loaded.HaveUnlimitedLives());
  EXPECT_TRUE(logs().Contains(LogLevel::Info, "Test Unlimited Start Time 2026-03-14T09:30:00"));
  EXPECT_TRUE(logs().Contains(LogLevel::Info, "Test Date  Time 2026-03-14T10:00:00"));
}

TEST_F(UnlimitedLivesTest, GrantAfterThePeriodEndedStartsANewOneNow) {
  UnlimitedLives& period = AddPeriod();
  period.AddUnlimitedLives(600);
  test.MoveClock(600);
  // Exactly 600 of 600 seconds have passed, so the end moment no longer belongs to the period.
  EXPECT_FALSE(period.HaveUnlimitedLives());
  int changed = 0;
  Engine::Object listener;
  auto connection = period.OnUnlimitedLivesChanged.Subscribe(listener, [&] { ++changed; });
  period.AddUnlimitedLives(1800);
  EXPECT_EQ(period.UnlimitedLivesStartTime(), Engine::Clock::NowUtc());
  EXPECT_EQ(period.CalculateRemainingTimes(), 1800);
  EXPECT_EQ(changed, 1);  // the start announces itself, the length does not
}

TEST_F(UnlimitedLivesTest, ClockSetBackAndForwardLeavesThePeriodRealTimeLeft) {
  UnlimitedLives& period = AddPeriod();
  period.AddUnlimitedLives(3600);
  auto start = period.UnlimitedLivesStartTime();
  test.MoveClock(-2 * 3600);
  EXPECT_TRUE(period.HaveUnlimitedLives());
  EXPECT_EQ(period.CalculateRemainingTimes(), 3600);  // never more than its length

  UnlimitedLives& loaded = RelaunchPeriod();
  EXPECT_EQ(loaded.UnlimitedLivesStartTime(), start);  // kept
  test.MoveClock(2 * 3600 + 600);
  // Two hours back and then two hours ten minutes forward is 600 seconds past the start, so 3600 -
  // 600 = 3000 remain.
  EXPECT_EQ(loaded.CalculateRemainingTimes(), 3000);
  EXPECT_FALSE(logs().Contains(LogLevel::Warning, "ahead"));
}

TEST_F(UnlimitedLivesTest, StartMoreThanADayAheadIsDamagedAndMovesToNowAndIsSaved) {
  UnlimitedLives& period = AddPeriod();
  period.AddUnlimitedLives(3600);
  // Puts the start 25 hours ahead, just over the one-day limit; the two hours in the previous test
  // stay below it and log no warning.
  test.MoveClock(-25 * 3600);
  EXPECT_EQ(period.CalculateRemainingTimes(), 3600);
  // Read after the call above, because working out the remaining time is what moves the start to
  // the present.
  auto movedTo = Engine::Clock::NowUtc();
  EXPECT_TRUE(logs().Contains(LogLevel::Warning, "more than a day ahead"));

  UnlimitedLives& loaded = RelaunchPeriod();
  EXPECT_EQ(loaded.UnlimitedLivesStartTime(), movedTo);
}

}  // namespace
}  // namespace Vessik::Economy
