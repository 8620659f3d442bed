/*
 * Runs an animator with three small states and checks which events it sends, when it sends them
 * and which state it ends in. A recorder on the same object receives the events by name and notes
 * the real time, so one list shows both order and timing. Time reaches the animator through the
 * game's frames: Play and Fire set things up, and the steps after them move the state on.
 */
#include "platform/ui/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/ui/AnimationEventListener.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Widgets {
namespace {

// Notes the handler names it hears, with the real time in tenths of a second.
class Recorder : public Component, public AnimationEventListener {
 public:
  bool OnAnimationEvent(std::string_view function) override {
    // Returning false tells the animator that nobody handled the event, which is what leads to the
    // logged warning.
    if (function == "Unknown") return false;
    // Rounding to tenths hides the small offset of the frame an event falls in: an event near 0.5
    // s is noted as "@5".
    heard.push_back(std::string(function) + "@" + std::to_string(std::lround(Time::RealTime() * 10)));
    return true;
  }
  std::vector<std::string> heard;
};

class AnimatorTest : public ::testing::Test {
 protected:
  Testing::TestGame game;
  SceneObject& object = SceneObject::Create("Piggy");
  Recorder& recorder = object.Add<Recorder>();
  Animator* animator = nullptr;

  void SetUp() override {
    animator = &object.Add<Animator>();
    // The first state is the one that plays without a call to Play. PigBankAnim runs once and goes
    // on to Idle, while Open runs once and then stays. The order matters, since a test below
    // reaches Open by its index.
    animator->states = {
        {"Idle", 1.0f, true, "", {{0.0f, "IdleStart"}}},
        {"PigBankAnim", 1.0f, false, "Idle", {{0.5f, "PlayCollectSound"}, {1.0f, "OpenRateUsPopup"}}},
        {"Open", 0.5f, false, "", {{0.2f, "Opened"}}},
    };
    animator->transitions = {{"Open", "", "Open"}};
  }
};

TEST_F(AnimatorTest, TimedEventsCallNamedHandlersOnGameTime) {
  // This frame lets Idle begin, which is why IdleStart is heard at 0 before Play replaces it.
  game.StepFrames(1);
  animator->Play("PigBankAnim");
  game.StepSeconds(1.5);
  // An event placed exactly at the end of a state still fires, ahead of the first event of the
  // state that follows. Both fall at 1 s.
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"IdleStart@0", "PlayCollectSound@5", "OpenRateUsPopup@10",
                                                      "IdleStart@10"}));
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, GameTimeAnimatorStopsAtTimeScaleZeroAndRealTimeOneGoesOn) {
  Time::SetScale(0);
  animator->Play("PigBankAnim");
  game.StepSeconds(1.0);
  EXPECT_EQ(animator->StateTime(), 0.0f);
  animator->timeBase = TimeBase::Real;
  game.StepSeconds(1.0);
  // The first second passed without moving the state, so the event at 0.5 s is heard at 1.5 s of
  // real time.
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"PlayCollectSound@15", "OpenRateUsPopup@20", "IdleStart@20"}));
}

TEST_F(AnimatorTest, TriggerMovesToItsStateOnTheNextFrame) {
  game.StepFrames(1);
  animator->Fire(Animator::Hash("Open"));
  // Firing records the trigger; the state changes when the next frame is processed.
  EXPECT_TRUE(animator->IsInState("Idle"));
  game.StepSeconds(0.5);
  EXPECT_TRUE(animator->IsInState("Open"));
  game.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.5f);  // holds its last frame
  EXPECT_EQ(recorder.heard.back(), "Opened@2");
}

TEST_F(AnimatorTest, EventWithoutHandlerIsReported) {
  // Index 2 is Open in the list from SetUp. Reordering that list would give the event to another
  // state.
  animator->states[2].events.push_back({0.1f, "Unknown"});
  animator->Play("Open");
  game.StepSeconds(0.2);
  EXPECT_TRUE(game.logs().Contains(LogLevel::Warning, "Animation event Unknown on Piggy has no handler"));
  // A name that matches no state is logged as a warning at once, with no frame needed.
  animator->Play("Missing");
  EXPECT_TRUE(game.logs().Contains(LogLevel::Warning, "has no state Missing"));
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStill) {
  animator->Play("PigBankAnim");
  // Play alone does not advance the state, and a disabled animator gets no time, so the state time
  // stays 0.
  animator->SetEnabled(false);
  game.StepSeconds(1.0);
  EXPECT_EQ(animator->StateTime(), 0.0f);
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
