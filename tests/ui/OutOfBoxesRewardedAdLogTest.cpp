/*
 * Follows the time of the last reward from memory to the stored file and back, moving the clock to
 * see when the video is favoured again. Relaunch drops the running state, so a log added after it
 * has to read the file.
 */
#include "ui/OutOfBoxesRewardedAdLog.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../foundation/StorageFixture.h"
#include "platform/engine/Clock.h"
#include "platform/storage/BinaryReader.h"

namespace Vessik::UI {
namespace {

class OutOfBoxesRewardedAdLogTest : public Testing::StorageFixture {
 protected:
  OutOfBoxesRewardedAdLog& Log() {
    return game().Assets().Add<OutOfBoxesRewardedAdLog>("OutOfBoxesRewardedAdLog", {{"refreshTimeInMinutes", 480}});
  }
};

TEST_F(OutOfBoxesRewardedAdLogTest, AFreshLogFavoursTheVideoAndItsCountdownIsOver) {
  auto& log = Log();
  EXPECT_TRUE(log.ShouldPrioritizeAds());
  EXPECT_EQ(log.GetRemainingTime(), "00:00:00");
}

TEST_F(OutOfBoxesRewardedAdLogTest, ARewardFavoursGoldForEightHoursWithAClampedCountdown) {
  auto& log = Log();
  int changed = 0;
  Engine::Object listener;
  auto connection = log.RewardGivenTimeChanged.Subscribe(listener, [&] { ++changed; });
  Engine::DateTime given = Engine::Clock::NowUtc();
  log.SetLastRewardGivenTime(given);
  EXPECT_EQ(changed, 1);
  Engine::Bytes payload = StoredPayload(log);
  // The file holds a single date and nothing else, hence eight bytes.
  ASSERT_EQ(payload.size(), 8u);
  EXPECT_EQ(Engine::BinaryReader(payload).ReadDateTime(), given);

  test.MoveClock(1);
  EXPECT_FALSE(log.ShouldPrioritizeAds());
  EXPECT_EQ(log.GetRemainingTime(), "07:59:59");
  // Together with the first second this makes exactly 28800 seconds, or 480 minutes. The countdown
  // has reached zero, yet gold is still favoured on the boundary itself.
  test.MoveClock(480 * 60 - 1);
  EXPECT_FALSE(log.ShouldPrioritizeAds());  // more than 480 minutes are needed
  EXPECT_EQ(log.GetRemainingTime(), "00:00:00");
  test.MoveClock(3600);
  EXPECT_TRUE(log.ShouldPrioritizeAds());
  EXPECT_EQ(log.GetRemainingTime(), "00:00:00");

  Relaunch();
  EXPECT_EQ(Log().LastRewardGivenTime(), given);
}

TEST_F(OutOfBoxesRewardedAdLogTest, ADamagedFileIsDeletedAndTheLogStartsFresh) {
  auto& log = Log();
  log.SetLastRewardGivenTime(Engine::Clock::NowUtc());
  auto path = log.FilePath();
  Relaunch();
  // The bytes are replaced after the relaunch and before Log() is called, so the new log meets the
  // damage while loading.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(40, '\x07');
  auto& fresh = Log();
  EXPECT_EQ(fresh.LastRewardGivenTime(), Engine::DateTime::MinValue());
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(logs().Count(Engine::LogLevel::Warning, "An error occured while decrypting the saved file for: OutOfBoxesRewardedAdLog. File is deleted."), 1);
}

}  // namespace
}  // namespace Vessik::UI
