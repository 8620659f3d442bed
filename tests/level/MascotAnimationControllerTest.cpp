/*
 * Drives the mascot through its animations and checks when a win hands over to the payout. The
 * fixture gives the mascot authored animations and sets it beside a toy pool, a timer and a level
 * controller; the tests raise pool or timer events, or call the mascot directly, and then step
 * time. A win is visible as a request for claim stars, which the recording flights note down with
 * the real time and the pause state.
 */
#include "level/MascotAnimationController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/ToyPool.h"
#include "level/GameplayManager.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/SkeletonData.h"
#include "support/AuthoredValues.h"
#include "support/TestGame.h"
#include "ui/UIAnimation.h"

namespace Vessik::Levels {
namespace {

// Star flights that record when the level controller asks for the payout's.
class RecordingFlights : public UI::Animations::UIAnimation {
 public:
  // The completion callback is never called, so the win goes no further than the request.
  void InitClaimStars(std::int32_t count, Action onAnimationComplete, bool isTimerAnim) override {
    // Real time is recorded because a win sets the time scale to 0, where game time would stand
    // still.
    asked.push_back(Engine::Time::RealTime());
    pausedWhenAsked = LevelTimeManager::IsGamePaused();
  }
  std::vector<float> asked;
  bool pausedWhenAsked = false;
};

// The mascot with the Palomir edition's authored animations, beside the
// game scene's registry, countdown and level controller.
class MascotAnimationControllerTest : public ::testing::Test {
 protected:
  MascotAnimationControllerTest() {
    auto& data = game.game().Assets().Add<Engine::Widgets::SkeletonData>(
        "MascotSkeleton", Testing::AuthoredValues("MascotSkeleton", "palomir"));
    pool = &Engine::SceneObject::Create("ToyPool").Add<Toys::ToyPool>();
    timer = &Engine::SceneObject::Create("LevelTimeManager").Add<LevelTimeManager>();
    Engine::SceneObject::Create("GameplayManager").Add<GameplayManager>();
    flights = &Engine::SceneObject::Create("Flights").Add<RecordingFlights>();
    Engine::SceneObject& object = Engine::SceneObject::Create("Mascot");
    skeleton = &object.Add<Engine::Widgets::SkeletonAnimation>();
    skeleton->animations = data.animations;
    mascot = &object.Add<MascotAnimationController>();
    mascot->skeletonAnimation = skeleton;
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
  const std::vector<float>& finishes() const { return flights->asked; }

  Toys::ToyPool* pool = nullptr;
  LevelTimeManager* timer = nullptr;
  RecordingFlights* flights = nullptr;
};

// The victory animation has to run on unscaled time: the game is paused at once, yet the payout
// must be asked for about two seconds later. At 1.9 s there is no request, at 2.1 s there is
// exactly one.
TEST_F(MascotAnimationControllerTest, TheClearedBoardsVictoryPausesAtOnceAndStartsThePayoutOnlyWhenPlayed) {
  float start = Engine::Time::RealTime();
  pool->PoolFinished.Invoke();
  EXPECT_EQ(OnTrack(), "victory");
  EXPECT_TRUE(LevelTimeManager::IsGamePaused());
  EXPECT_EQ(Engine::Time::Scale(), 0);
  game.StepSeconds(1.9);
  EXPECT_TRUE(finishes().empty());
  game.StepSeconds(0.2);
  ASSERT_EQ(finishes().size(), 1u);
  EXPECT_NEAR(finishes()[0] - start, 2.0f, 0.05f);
  EXPECT_TRUE(flights->pausedWhenAsked);
  EXPECT_TRUE(skeleton->Current(0)->loop);
}

// The draw is repeated over 20 seconds so that both outcomes turn up, and neither may start the
// payout.
TEST_F(MascotAnimationControllerTest, EveryLoopDrawsEatingOrIdleAgain) {
  mascot->SetIdleAnimation();
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    game.StepSeconds(0.5);
    seen.insert(OnTrack());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"eat", "idle"}));
  EXPECT_TRUE(finishes().empty());
}

// Replacing the victory drops its end as a trigger, so no payout follows. What comes after the
// surprised animation is drawn, so either result is accepted.
TEST_F(MascotAnimationControllerTest, AnEntryReplacedBeforeItEndsIsIgnored) {
  mascot->SetVictoryAnimation();
  game.StepSeconds(0.5);
  timer->IsTimeDecreased.Invoke();
  EXPECT_EQ(OnTrack(), "surprised");
  game.StepSeconds(0.9);  // surprised ends; the victory never does
  EXPECT_TRUE(finishes().empty());
  EXPECT_TRUE(OnTrack() == "eat" || OnTrack() == "idle");
}

// An animation that does not exist can never end, so the payout is asked for within two frames
// instead of waiting for it.
TEST_F(MascotAnimationControllerTest, AMissingVictoryWarnsAndTheWinGoesOn) {
  mascot->victoryAnimation = "cheer";
  mascot->SetVictoryAnimation();
  game.StepFrames(2);
  EXPECT_TRUE(game.logs().Contains(Engine::LogLevel::Warning, "has no animation cheer"));
  EXPECT_EQ(finishes().size(), 1u);
}

}  // namespace
}  // namespace Vessik::Levels
