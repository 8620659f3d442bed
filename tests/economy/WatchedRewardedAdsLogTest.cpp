/*
 * Checks a stored count of watched videos that holds for a 24-hour window from a stored start. The
 * tests move the harness clock and relaunch the game, then compare the count and the start with
 * what was recorded before. A window can end while the game is closed or while it runs, and both
 * roads must lead to zero. Once the game is relaunched, a test reads through the reference it gets
 * from opening the log again.
 */
#include "economy/WatchedRewardedAdsLog.h"

#include <gtest/gtest.h>

#include "../foundation/StorageFixture.h"
#include "platform/engine/Clock.h"

namespace Vessik::Economy {
namespace {

using Engine::Clock;
constexpr double Hour = 3600;

class WatchedRewardedAdsLogTest : public Testing::StorageFixture {
 protected:
  WatchedRewardedAdsLog& Open() { return game().Assets().Add<WatchedRewardedAdsLog>("WatchedRewardedAdsLog"); }
  WatchedRewardedAdsLog& Reopen() {
    Relaunch();
    return Open();
  }
  static void Watch(WatchedRewardedAdsLog& log, int videos) {
    // Nothing moves the test clock inside the loop, so the videos of one call share one time and
    // fall in one window.
    for (int i = 0; i < videos; ++i) log.SetLastRewardedAdWatchedTime(Clock::NowUtc());
  }
};

TEST_F(WatchedRewardedAdsLogTest, EachPaidVideoCountsAndIsAnnouncedAndStored) {
  auto& log = Open();
  EXPECT_EQ(log.MaxRewardedAdInOneDay(), 10);
  int heard = 0;
  Engine::Object listener;
  auto connection = log.RewardedAdCountChanged.Subscribe(listener, [&] { ++heard; });
  Watch(log, 3);
  EXPECT_EQ(heard, 3);
  auto start = log.LastRewardedAdWatchedTime();
  auto& reopened = Reopen();
  EXPECT_EQ(reopened.Counter(), 3);
  EXPECT_EQ(reopened.LastRewardedAdWatchedTime(), start);
}

TEST_F(WatchedRewardedAdsLogTest, AWindowThatEndedWhileClosedCountsNothing) {
  Watch(Open(), 10);
  test.MoveClock(24 * Hour);
  EXPECT_EQ(Reopen().Counter(), 0);
}

TEST_F(WatchedRewardedAdsLogTest, AWindowThatEndsDuringTheSessionLiftsTheCap) {
  auto& log = Open();
  Watch(log, 10);
  // One second short of the window's end the full count still stands; the next second makes
  // exactly 24 hours and clears it.
  test.MoveClock(24 * Hour - 1);
  EXPECT_EQ(log.Counter(), 10);
  test.MoveClock(1);
  EXPECT_EQ(log.Counter(), 0);
}

TEST_F(WatchedRewardedAdsLogTest, TheFirstVideoAfterAWindowEndedStartsANewOneThere) {
  auto& log = Open();
  Watch(log, 4);
  // The old window ended 6 hours before this moment. The new one starts at the video itself, not
  // where the old one ended.
  test.MoveClock(30 * Hour);
  auto now = Clock::NowUtc();
  log.SetLastRewardedAdWatchedTime(now);
  EXPECT_EQ(log.Counter(), 1);
  EXPECT_EQ(log.LastRewardedAdWatchedTime(), now);
}

TEST_F(WatchedRewardedAdsLogTest, SettingTheClockBackAndForwardMintsNoVideos) {
  auto& log = Open();
  Watch(log, 10);
  // The start now lies 5 hours in the future, which is within a day and so is kept with its count.
  test.MoveClock(-5 * Hour);
  EXPECT_EQ(log.Counter(), 10);
  EXPECT_EQ(Reopen().Counter(), 10);
  test.MoveClock(5 * Hour);
  auto& forward = Reopen();
  EXPECT_EQ(forward.Counter(), 10);
  test.MoveClock(24 * Hour);
  EXPECT_EQ(forward.Counter(), 0);
}

TEST_F(WatchedRewardedAdsLogTest, AStartMoreThanADayAheadIsDamagedAndBecomesNow) {
  auto& log = Open();
  Watch(log, 10);
  // The start is now 25 hours ahead, past the one-day limit.
  test.MoveClock(-25 * Hour);
  auto& reopened = Reopen();
  EXPECT_TRUE(logs().Contains(Engine::LogLevel::Warning, "more than a day ahead of now"));
  EXPECT_EQ(reopened.LastRewardedAdWatchedTime(), Clock::NowUtc());
  EXPECT_EQ(reopened.Counter(), 10);  // the count stands until the new window ends
  test.MoveClock(24 * Hour);
  EXPECT_EQ(reopened.Counter(), 0);
}

TEST_F(WatchedRewardedAdsLogTest, ADamagedFileIsDroppedWithTheStorageWarningAndTheCountStartsFresh) {
  auto& log = Open();
  Watch(log, 10);
  auto path = log.FilePath();
  Relaunch();
  auto bytes = Engine::FileStorage::ReadAll(path);
  // XOR with a nonzero value always changes the byte. The damage is written after the relaunch and
  // before Open, so the load meets it.
  bytes[bytes.size() / 2] ^= 0x5A;
  Engine::FileStorage::ReplaceAtomically(path, test.dataFolder() / "scratch", bytes, false);
  auto& fresh = Open();
  EXPECT_TRUE(logs().Contains(Engine::LogLevel::Warning,
                              "An error occured while decrypting the saved file for: WatchedRewardedAdsLog. File is deleted."));
  EXPECT_EQ(fresh.Counter(), 0);
  EXPECT_EQ(fresh.LastRewardedAdWatchedTime(), Clock::NowUtc());
}

TEST_F(WatchedRewardedAdsLogTest, ResetsClearTheCount) {
  auto& log = Open();
  Watch(log, 5);
  int heard = 0;
  Engine::Object listener;
  auto connection = log.RewardedAdCountChanged.Subscribe(listener, [&] { ++heard; });
  log.ResetCounter();
  EXPECT_EQ(heard, 1);
  Watch(log, 2);
  // Moves now away from the window's start, so the start checked below must come from Reset.
  test.MoveClock(Hour);
  log.Reset();
  // One call from ResetCounter and two from the videos make 3.
  EXPECT_EQ(heard, 3);  // Reset raises nothing
  EXPECT_EQ(log.Counter(), 0);
  EXPECT_EQ(log.LastRewardedAdWatchedTime(), Clock::NowUtc());
  EXPECT_EQ(Reopen().Counter(), 0);
}

}  // namespace
}  // namespace Vessik::Economy
