#include "level/MascotAnimationController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "level/LevelTimeManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/SkeletonData.h"
#include "support/AuthoredValues.h"
#include "support/TestGame.h"

namespace Vessik::Levels {
namespace {

// The mascot with the Palomir edition's authored animations.
class MascotAnimationControllerTest : public ::testing::Test {
 protected:
  MascotAnimationControllerTest() {
    auto& data = game.game().Assets().Add<Engine::Widgets::SkeletonData>(
        "MascotSkeleton", Testing::AuthoredValues("MascotSkeleton", "palomir"));
    Engine::SceneObject& object = Engine::SceneObject::Create("Mascot");
    skeleton = &object.Add<Engine::Widgets::SkeletonAnimation>();
    skeleton->animations = data.animations;
    mascot = &object.Add<MascotAnimationController>();
    mascot->skeletonAnimation = skeleton;
    finished = mascot->LevelFinishRequested.Subscribe(listener, [this] {
      finishes.push_back(Engine::Time::RealTime());
      pausedAtFinish = LevelTimeManager::IsGamePaused();
    });
    game.StepFrames(1);
  }
  std::string OnTrack() const { return skeleton->Current(0) ? skeleton->Current(0)->animation : ""; }

  static Testing::TestGameOptions Palomir() {
    Testing::TestGameOptions options;
    options.edition = "palomir";
    return options;
  }
  Testing::TestGame game{Palomir()};
  Engine::Widgets::SkeletonAnimation* skeleton = nullptr;
  MascotAnimationController* mascot = nullptr;
  std::vector<float> finishes;
  bool pausedAtFinish = false;
  Engine::Object listener;
  Engine::Connection finished;
};

TEST_F(MascotAnimationControllerTest, TheVictoryPausesAtOnceAndAsksForThePayoutOnlyWhenPlayed) {
  float start = Engine::Time::RealTime();
  mascot->SetVictoryAnimation();
  EXPECT_TRUE(LevelTimeManager::IsGamePaused());
  EXPECT_EQ(Engine::Time::Scale(), 0);
  game.StepSeconds(1.9);
  EXPECT_TRUE(finishes.empty());
  game.StepSeconds(0.2);
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_NEAR(finishes[0] - start, 2.0f, 0.05f);
  EXPECT_TRUE(pausedAtFinish);
  EXPECT_TRUE(skeleton->Current(0)->loop);
}

TEST_F(MascotAnimationControllerTest, EveryLoopDrawsEatingOrIdleAgain) {
  mascot->SetIdleAnimation();
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    game.StepSeconds(0.5);
    seen.insert(OnTrack());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"eat", "idle"}));
  EXPECT_TRUE(finishes.empty());
}

TEST_F(MascotAnimationControllerTest, AnEntryReplacedBeforeItEndsIsIgnored) {
  mascot->SetVictoryAnimation();
  game.StepSeconds(0.5);
  mascot->SetSuprisedAnimation();
  game.StepSeconds(0.9);  // surprised ends; the victory never does
  EXPECT_TRUE(finishes.empty());
  EXPECT_TRUE(OnTrack() == "eat" || OnTrack() == "idle");
}

TEST_F(MascotAnimationControllerTest, AMissingVictoryWarnsAndTheWinGoesOn) {
  mascot->victoryAnimation = "cheer";
  mascot->SetVictoryAnimation();
  game.StepFrames(2);
  EXPECT_TRUE(game.logs().Contains(Engine::LogLevel::Warning, "has no animation cheer"));
  EXPECT_EQ(finishes.size(), 1u);
}

}  // namespace
}  // namespace Vessik::Levels
