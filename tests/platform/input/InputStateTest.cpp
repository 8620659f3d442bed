/*
 * Checks how raw mouse, key and touch changes become per-frame state. Tests write through
 * device(), the state object behind PlayerInput, then call Frame and read the result from
 * PlayerInput's queries. What happens between two frames is gathered: a press and its release are
 * spread over two frames, while several moves of a finger merge into one.
 */
#include "platform/input/InputState.h"

#include <gtest/gtest.h>

#include "platform/input/PlayerInput.h"
#include "support/TestGame.h"

namespace Vessik::Testing {
namespace {

using Engine::PlayerInput;
using Engine::Key;
using Engine::TouchStage;

class InputStateTest : public ::testing::Test {
 protected:
  Engine::InputState& device() { return PlayerInput::State(); }
  void Frame() { harness.StepFrames(1); }
  // Lists the phases in report order, so a single comparison checks both the number of touches and
  // their stages.
  std::vector<TouchStage> Phases() {
    std::vector<TouchStage> phases;
    for (const auto& touch : PlayerInput::Touches()) phases.push_back(touch.phase);
    return phases;
  }

  TestGame harness;
};

TEST_F(InputStateTest, MouseButtonsReportDownHeldAndUpOnTheirFrames) {
  device().SetMouseButton(3, true);
  Frame();
  EXPECT_TRUE(PlayerInput::WasButtonPressed(3));
  EXPECT_TRUE(PlayerInput::IsButtonHeld(3));
  Frame();
  EXPECT_FALSE(PlayerInput::WasButtonPressed(3));
  EXPECT_TRUE(PlayerInput::IsButtonHeld(3));
  device().SetMouseButton(3, false);
  Frame();
  EXPECT_TRUE(PlayerInput::WasButtonReleased(3));
  EXPECT_FALSE(PlayerInput::IsButtonHeld(3));
  EXPECT_FALSE(PlayerInput::IsButtonHeld(0));
  // An index out of range must throw instead of reading as not held: 3 is accepted, 7 and -1 are
  // not.
  EXPECT_THROW(PlayerInput::IsButtonHeld(7), std::out_of_range);
  EXPECT_THROW(device().SetMouseButton(-1, true), std::out_of_range);
}

TEST_F(InputStateTest, APressReleasedBetweenTwoFramesIsDownInOneAndUpInTheNext) {
  device().SetMouseButton(0, true);
  // The release is held back by one frame, so a press this short is still seen: first as down and
  // held, then as released, then as neither.
  device().SetMouseButton(0, false);
  device().SetKey(Key::Back, true);
  device().SetKey(Key::Back, false);
  Frame();
  EXPECT_TRUE(PlayerInput::WasButtonPressed(0));
  EXPECT_TRUE(PlayerInput::WasKeyPressed(Key::Back));
  EXPECT_TRUE(PlayerInput::IsKeyHeld(Key::Back));
  Frame();
  EXPECT_TRUE(PlayerInput::WasButtonReleased(0));
  EXPECT_TRUE(PlayerInput::WasKeyReleased(Key::Back));
  EXPECT_FALSE(PlayerInput::IsKeyHeld(Key::Back));
  Frame();
  EXPECT_FALSE(PlayerInput::WasButtonReleased(0));
}

TEST_F(InputStateTest, TheMouseDrivesTouchZeroWhileNoFingerIsDown) {
  device().SetMouse({100, 200}, true);
  Frame();
  ASSERT_EQ(PlayerInput::TouchCount(), 1);
  EXPECT_EQ(PlayerInput::TouchAt(0).finger, 0);
  EXPECT_EQ(PlayerInput::TouchAt(0).phase, TouchStage::Down);
  EXPECT_EQ(PlayerInput::TouchAt(0).position, glm::vec2(100, 200));
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchStage::Holding});
  device().SetMousePosition({110, 200});
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchStage::Moving});
  // From x 100 to 110 with y unchanged, so the movement is (10, 0).
  EXPECT_EQ(PlayerInput::TouchAt(0).movement, glm::vec2(10, 0));
  device().SetMouseButton(0, false);
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchStage::Up});
  // Up lasts for one frame; on the next the touch is gone and index 0 is out of range.
  Frame();
  EXPECT_EQ(PlayerInput::TouchCount(), 0);
  EXPECT_THROW(PlayerInput::TouchAt(0), std::out_of_range);

  // With the switch off the button still reads as held but no longer produces a touch.
  device().mouseDrivesTouch = false;
  device().SetMouseButton(0, true);
  Frame();
  EXPECT_EQ(PlayerInput::TouchCount(), 0);
  EXPECT_TRUE(PlayerInput::IsButtonHeld(0));
}

TEST_F(InputStateTest, AFingerGoesThroughItsPhasesAndThenLeaves) {
  device().SetTouch(4, {10, 10});
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchStage::Down});
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchStage::Holding});
  device().SetTouch(4, {15, 10});
  // Of two moves in one frame the last position wins, and the movement is measured from the
  // previous frame's (10, 10), giving (10, 2).
  device().SetTouch(4, {20, 12});
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchStage::Moving});
  EXPECT_EQ(PlayerInput::TouchAt(0).position, glm::vec2(20, 12));
  EXPECT_EQ(PlayerInput::TouchAt(0).movement, glm::vec2(10, 2));
  EXPECT_EQ(PlayerInput::TouchAt(0).finger, 4);
  device().ReleaseTouch(4);
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchStage::Up});
  Frame();
  EXPECT_TRUE(Phases().empty());

  // The finger has left, so its id can be used again. Down and cancel arrive together, and the
  // cancel waits for the next frame.
  device().SetTouch(4, {1, 1});
  device().CancelTouch(4);
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchStage::Down});
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchStage::Cancelled});
}

TEST_F(InputStateTest, FingersTakeOverFromTheMouse) {
  device().SetMouse({5, 5}, true);
  // The mouse was pressed first and is still down, yet only the finger may be reported.
  device().SetTouch(1, {50, 50});
  Frame();
  ASSERT_EQ(PlayerInput::TouchCount(), 1);
  EXPECT_EQ(PlayerInput::TouchAt(0).finger, 1);
  EXPECT_TRUE(device().FromFingers());
}

TEST_F(InputStateTest, WithMultiTouchOffOnlyTheFirstFingerIsReported) {
  PlayerInput::SetMultiTouch(false);
  device().SetTouch(1, {0, 0});
  Frame();
  device().SetTouch(2, {50, 50});
  Frame();
  ASSERT_EQ(PlayerInput::TouchCount(), 1);
  EXPECT_EQ(PlayerInput::TouchAt(0).finger, 1);
  device().ReleaseTouch(1);
  Frame();
  // The first frame shows finger 1 as Up, the second shows it gone.
  Frame();
  EXPECT_EQ(PlayerInput::TouchCount(), 0);  // the second finger went down while the first was reported
  device().ReleaseTouch(2);
  // Unlike finger 2, this one goes down while no other is being reported, so it is taken up.
  device().SetTouch(3, {5, 5});
  Frame();
  ASSERT_EQ(PlayerInput::TouchCount(), 1);
  EXPECT_EQ(PlayerInput::TouchAt(0).finger, 3);

  PlayerInput::SetMultiTouch(true);
  // Finger 3 is still down, so this one makes two.
  device().SetTouch(4, {9, 9});
  Frame();
  EXPECT_EQ(PlayerInput::TouchCount(), 2);
}

}  // namespace
}  // namespace Vessik::Testing
