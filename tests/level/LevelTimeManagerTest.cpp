#include <gtest/gtest.h>

#include "level/LevelTimeManager.h"
#include "support/TestGame.h"

namespace Vessik::Levels {
namespace {

TEST(LevelTimeManagerTest, PauseSwitchSetsTimeScaleAndFlagAndAnnouncesEverySet) {
  Testing::TestGame harness;
  std::vector<bool> heard;
  Engine::Object listener;
  Engine::Connection listening = LevelTimeManager::GamePauseStateChanged().Subscribe(listener, [&](bool p) { heard.push_back(p); });
  LevelTimeManager::PauseGame();
  LevelTimeManager::PauseGame();
  EXPECT_TRUE(LevelTimeManager::IsGamePaused());
  EXPECT_FLOAT_EQ(Engine::Time::Scale(), 0.0f);
  LevelTimeManager::UnPauseGame();
  EXPECT_FALSE(LevelTimeManager::IsGamePaused());
  EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1.0f);
  EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
}

TEST(LevelTimeManagerTest, PauseDoesNotSurviveARestart) {
  Testing::TestGame harness;
  LevelTimeManager::PauseGame();
  harness.Restart();
  EXPECT_FALSE(LevelTimeManager::IsGamePaused());
  EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1.0f);
}

}  // namespace
}  // namespace Vessik::Levels
