/*
 * Checks the daily allowance of one rewarded video for extra time: watching spends it, and it
 * renews at local midnight, both while running and across a relaunch. Turning the clock back must
 * not give a second video. The tests move the wall clock in a fixed time zone, so the local day
 * changes at a known point.
 */
#include "economy/WatchedRewardedAdsForAdditionalTimeLog.h"

#include <gtest/gtest.h>

#include <vector>

#include "../foundation/StorageFixture.h"
#include "platform/engine/Clock.h"
#include "support/ScopedTimeZone.h"

namespace Vessik::Economy {
namespace {

using Engine::Clock;
constexpr double Hour = 3600;

// The harness clock starts at 09:30 UTC, 11:30 local here.
class WatchedRewardedAdsForAdditionalTimeLogTest : public Testing::StorageFixture {
 protected:
  WatchedRewardedAdsForAdditionalTimeLog& Open() {
    auto& log = game().Assets().Add<WatchedRewardedAdsForAdditionalTimeLog>("WatchedRewardedAdsForAdditionalTimeLog");
    // Subscribed only after the log is added, so the list holds changes made from then on; true
    // means the allowance was spent.
    connection = log.RewardedAdForAddTimeCountChanged.Subscribe(listener, [this](bool spent) { heard.push_back(spent); });
    return log;
  }
  WatchedRewardedAdsForAdditionalTimeLog& Reopen() {
    Relaunch();
    return Open();
  }
  // As the time's-up popup records it: the start of today in local time.
  static Engine::DateTime StartOfToday() { return Clock::Now().Date(); }

  // In this notation the sign is reversed: "UTC-2" is two hours ahead of UTC.
  Testing::ScopedTimeZone zone{"UTC-2"};
  std::vector<bool> heard;
  Engine::Object listener;
  Engine::Connection connection;
};

TEST_F(WatchedRewardedAdsForAdditionalTimeLogTest, TheOneVideoOfTheDaySpendsTheAllowance) {
  auto& log = Open();
  EXPECT_EQ(log.MaxRewardedAdInOneDay(), 1);
  log.SetLastRewardedAdWatchedTime(StartOfToday());
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_EQ(log.Counter(), 1);
  EXPECT_EQ(Reopen().Counter(), 1);
}

TEST_F(WatchedRewardedAdsForAdditionalTimeLogTest, TheAllowanceRenewsAtLocalMidnightWhileTheGameRuns) {
  auto& log = Open();
  log.SetLastRewardedAdWatchedTime(StartOfToday());
  test.MoveClock(12 * Hour);  // 23:30 local
  EXPECT_EQ(log.Counter(), 1);
  test.MoveClock(Hour);  // 00:30 local, the next day
  // No video was set in between, so the new day alone brings the counter back and announces false.
  EXPECT_EQ(log.Counter(), 0);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  log.SetLastRewardedAdWatchedTime(StartOfToday());
  EXPECT_EQ(log.Counter(), 1);
}

TEST_F(WatchedRewardedAdsForAdditionalTimeLogTest, TheAllowanceRenewsAcrossARestartOnANewDayOnly) {
  Open().SetLastRewardedAdWatchedTime(StartOfToday());
  // 21:30 local, still the same day. The next 3 hours lead to 00:30 of the following day.
  test.MoveClock(10 * Hour);
  EXPECT_EQ(Reopen().Counter(), 1);
  test.MoveClock(3 * Hour);
  EXPECT_EQ(Reopen().Counter(), 0);
}

TEST_F(WatchedRewardedAdsForAdditionalTimeLogTest, SettingTheClockBackAndForwardGivesNoSecondVideo) {
  auto& log = Open();
  log.SetLastRewardedAdWatchedTime(StartOfToday());
  // 15:30 local on the day before, so the stored start lies 8.5 hours ahead. That is within a day,
  // and the video still counts as watched.
  test.MoveClock(-20 * Hour);  // yesterday, local
  EXPECT_EQ(Reopen().Counter(), 1);
  test.MoveClock(20 * Hour);
  EXPECT_EQ(Reopen().Counter(), 1);

  // 09:30 local two days earlier, which puts the stored start 38.5 hours ahead. It is replaced by
  // the current time, and the allowance stays spent for that day.
  test.MoveClock(-50 * Hour);  // more than a day behind the stored start
  auto& damaged = Reopen();
  EXPECT_EQ(damaged.LastRewardedAdWatchedTime(), Clock::NowUtc());
  EXPECT_EQ(damaged.Counter(), 1);
}

}  // namespace
}  // namespace Vessik::Economy
