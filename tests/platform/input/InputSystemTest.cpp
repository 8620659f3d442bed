/*
 * Checks the frame-by-frame answers of Input for mouse buttons, keys and touches. Tests change the
 * device through the object Input::State returns, step a frame with Frame, and then query Input;
 * Phases condenses the current touches into a list that can be compared in one go. The step
 * between change and query is needed, because down, up and the touch phases describe a single
 * frame.
 */
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "support/TestGame.h"

namespace Vessik::Testing {
namespace {

using Engine::Input;
using Engine::KeyCode;
using Engine::TouchPhase;

class InputSystemTest : public ::testing::Test {
 protected:
  Engine::InputSystem& device() { return Input::State(); }
  void Frame() { harness.StepFrames(1); }
  std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> phases;
    for (const auto& touch : Input::touches()) phases.push_back(touch.phase);
    return phases;
  }

  TestGame harness;
};

TEST_F(InputSystemTest, MouseButtonsReportDownHeldAndUpOnTheirFrames) {
  device().SetMouseButton(3, true);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(3));
  EXPECT_TRUE(Input::GetMouseButton(3));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(3));
  // Held outlasts down: the second frame with the button pressed is no longer the one on which it
  // went down.
  EXPECT_TRUE(Input::GetMouseButton(3));
  device().SetMouseButton(3, false);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(3));
  EXPECT_FALSE(Input::GetMouseButton(3));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_THROW(Input::GetMouseButton(7), std::out_of_range);
  EXPECT_THROW(device().SetMouseButton(-1, true), std::out_of_range);
}

TEST_F(InputSystemTest, APressReleasedBetweenTwoFramesIsDownInOneAndUpInTheNext) {
  device().SetMouseButton(0, true);
  device().SetMouseButton(0, false);
  device().SetKey(KeyCode::Escape, true);
  // Pressed and released before any frame ran. The press must still be seen, so the key counts as
  // held for one frame and its release is reported on the next.
  device().SetKey(KeyCode::Escape, false);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputSystemTest, TheMouseDrivesTouchZeroWhileNoFingerIsDown) {
  device().SetMouse({100, 200}, true);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  // The touch made from the mouse carries id 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 200));
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchPhase::Stationary});
  device().SetMousePosition({110, 200});
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchPhase::Moved});
  // Measured against the previous frame's position: (110, 200) less (100, 200).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(10, 0));
  device().SetMouseButton(0, false);
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchPhase::Ended});
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  // The ended touch has left the list, so even index 0 is past its end.
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);

  // Turning this off separates the two: the button is held but the touch list stays empty.
  device().mouseDrivesTouch = false;
  device().SetMouseButton(0, true);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputSystemTest, AFingerGoesThroughItsPhasesAndThenLeaves) {
  device().SetTouch(4, {10, 10});
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchPhase::Began});
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchPhase::Stationary});
  device().SetTouch(4, {15, 10});
  // Replaces the position set just before, so the frame sees one move from (10, 10) to (20, 12)
  // and a delta of (10, 2).
  device().SetTouch(4, {20, 12});
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchPhase::Moved});
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(20, 12));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(10, 2));
  EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
  device().ReleaseTouch(4);
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchPhase::Ended});
  Frame();
  EXPECT_TRUE(Phases().empty());

  device().SetTouch(4, {1, 1});
  // Began must not be skipped even for a touch cancelled before its first frame, so Canceled comes
  // one frame later.
  device().CancelTouch(4);
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchPhase::Began});
  Frame();
  EXPECT_EQ(Phases(), std::vector{TouchPhase::Canceled});
}

TEST_F(InputSystemTest, FingersTakeOverFromTheMouse) {
  device().SetMouse({5, 5}, true);
  // Both devices are down in the same frame; if the mouse still drove a touch, the count would be
  // 2.
  device().SetTouch(1, {50, 50});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_TRUE(device().fingersDown());
}

TEST_F(InputSystemTest, WithMultiTouchOffOnlyTheFirstFingerIsReported) {
  Input::SetMultiTouchEnabled(false);
  device().SetTouch(1, {0, 0});
  Frame();
  device().SetTouch(2, {50, 50});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  device().ReleaseTouch(1);
  Frame();
  // One frame reports finger 1 as Ended and the next drops it. Two steps are needed before the
  // count can show that finger 2 was not promoted in its place.
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);  // the second finger went down while the first was reported
  device().ReleaseTouch(2);
  // A finger that goes down once the reported one has left becomes the new first finger.
  device().SetTouch(3, {5, 5});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

  Input::SetMultiTouchEnabled(true);
  // Finger 3 was never released, so both are now counted.
  device().SetTouch(4, {9, 9});
  Frame();
  EXPECT_EQ(Input::touchCount(), 2);
}

}  // namespace
}  // namespace Vessik::Testing
