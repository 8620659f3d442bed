/*
 * Checks how the current level is set, announced, stored and raised. Setting it saves and notifies
 * listeners even if the value is unchanged, and loading a stored level notifies them too. Increase
 * moves the level and also feeds the linked chest. The lower limit of 1 applies to authored values
 * only, not to the setter or to a stored level.
 */
#include "level/LevelProgress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "../foundation/StorageFixture.h"

namespace Vessik::Levels {
namespace {

class LevelProgressTest : public Testing::StorageFixture {
 protected:
  LevelProgress& AddProgress() { return game().Assets().Add<LevelProgress>("LevelProgress", {{"currentLevel", 1}}); }
};

TEST_F(LevelProgressTest, EverySetRaisesAndSavesAndLoadingRaisesToo) {
  auto& progress = AddProgress();
  EXPECT_EQ(progress.CurrentLevel(), 1);
  int raised = 0;
  Engine::Object listener;
  auto connection = progress.CurrentLevelChanged.Subscribe(listener, [&] { ++raised; });
  // Set twice to the same value on purpose: the event must come both times, so it can't be used as
  // a sign of a real change.
  progress.SetCurrentLevel(12);
  progress.SetCurrentLevel(12);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(StoredSize(progress), 96u);

  Relaunch();
  // Subscribed before the load through a subclass that listens from construction.
  struct Heard : LevelProgress {
    // The load happens while the asset is being added, too early for a listener attached
    // afterwards, so this one subscribes in its constructor.
    Heard() : connection(CurrentLevelChanged.Subscribe(*this, [this] { heardLevel = CurrentLevel(); })) {}
    int heardLevel = 0;
    Engine::Connection connection;
  };
  auto& loaded = game().Assets().Add<Heard>("LevelProgress", {{"currentLevel", 1}});
  EXPECT_EQ(loaded.CurrentLevel(), 12);
  EXPECT_EQ(loaded.heardLevel, 12);
}

TEST_F(LevelProgressTest, AnAuthoredLevelOfZeroOrBelowReadsAsOne) {
  for (int authored : {0, -7}) {
    // The names become "Authored0" and "Authored7", so neither case can load what belongs to the
    // other.
    auto& progress =
        game().Assets().Add<LevelProgress>("Authored" + std::to_string(-authored), {{"currentLevel", authored}});
    EXPECT_EQ(progress.CurrentLevel(), 1) << authored;
  }
}

TEST_F(LevelProgressTest, TheSetterDoesNotClamp) {
  auto& progress = AddProgress();
  progress.SetCurrentLevel(0);
  Relaunch();
  EXPECT_EQ(AddProgress().CurrentLevel(), 0);
}

}  // namespace
}  // namespace Vessik::Levels

namespace Vessik::Levels {
namespace {

class LevelProgressChestTest : public Testing::StorageFixture {};

// The amount goes to the chest alone: Increase(5) takes the level from 1 to 2, not to 6, while the
// chest gains 5.
TEST_F(LevelProgressChestTest, IncreaseMovesOneLevelAndFeedsTheLevelChestByTheAmount) {
  auto& chest = game().Assets().Add<Economy::Chest>("LevelChest", {{"target", 10}});
  auto& progress = game().Assets().Add<LevelProgress>("LevelProgress", {{"chest", "LevelChest"}});
  progress.Increase(5);
  EXPECT_EQ(progress.CurrentLevel(), 2);
  EXPECT_EQ(chest.Amount(), 5);
}

// One more than 2147483647 would overflow the 32-bit level, so it stays put; the chest is fed
// regardless.
TEST_F(LevelProgressChestTest, IncreaseAtTheLargestLevelStaysThereAndStillFeedsTheChest) {
  auto& chest = game().Assets().Add<Economy::Chest>("LevelChest", {{"target", 10}});
  auto& progress = game().Assets().Add<LevelProgress>("LevelProgress", {{"chest", "LevelChest"}});
  progress.SetCurrentLevel(std::numeric_limits<std::int32_t>::max());  // as a stored file may hold
  progress.Increase(1);
  EXPECT_EQ(progress.CurrentLevel(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(chest.Amount(), 1);
}

}  // namespace
}  // namespace Vessik::Levels
