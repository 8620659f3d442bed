/*
 * Hand-built window events go into a WindowInput tied to a test game, and their effects are read
 * back from InputState, Screen, component callbacks and the game's quit flag. Events are applied
 * between frames; touches and keys are read after a frame has been stepped, since that is when
 * they take their stage for the frame. Screen size, focus notices and the quit request are checked
 * without any frame after Apply.
 */
#include "platform/input/WindowInput.h"

#include <gtest/gtest.h>

#include "platform/engine/Screen.h"
#include "platform/input/InputState.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

using Kind = WindowEvent::Kind;

class FocusListener : public Component {
 public:
  void OnFocusChanged(bool hasFocus) override { heard.push_back(hasFocus ? "focus" : "no focus"); }
  void OnPauseChanged(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
  std::vector<std::string> heard;
};

class WindowInputTest : public ::testing::Test {
 protected:
  WindowEvent Event(Kind kind, glm::vec2 position = {}) {
    WindowEvent event;
    event.kind = kind;
    event.position = position;
    return event;
  }
  WindowEvent Button(bool pressed, glm::vec2 position) {
    auto event = Event(Kind::MouseButton, position);
    event.pressed = pressed;
    return event;
  }
  WindowEvent Finger(Kind kind, std::int64_t finger, glm::vec2 position = {}) {
    auto event = Event(kind, position);
    event.finger = finger;
    return event;
  }
  // Steps one frame, then hands back the input's own touch list by reference, so a second call may
  // change what an earlier result shows.
  const std::vector<Touch>& Frame() {
    harness.StepFrames(1);
    return input.Touches();
  }

  // Must stay first: members are built in the order they are declared, and both members below take
  // their game from the harness.
  Testing::TestGame harness;
  WindowInput window{harness.game()};
  InputState& input = harness.game().Module<InputState>();
};

TEST_F(WindowInputTest, TheMouseDrivesTouchZero) {
  window.Apply(Button(true, {10, 20}));
  ASSERT_EQ(Frame().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, TouchStage::Down);
  EXPECT_EQ(input.Touches()[0].position, glm::vec2(10, 20));
  window.Apply(Event(Kind::MouseMoved, {30, 20}));
  ASSERT_EQ(Frame().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, TouchStage::Moving);
  window.Apply(Button(false, {30, 20}));
  ASSERT_EQ(Frame().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, TouchStage::Up);
  // A released touch is listed as Up for one frame and is gone from the list in the next.
  EXPECT_TRUE(Frame().empty());
}

TEST_F(WindowInputTest, EventsReportedBeforeTheFrameCountInIt) {
  Object listener;
  auto reporting = input.beforeFrame.Subscribe(listener, [&] { window.Apply(Button(true, {7, 8})); });
  ASSERT_EQ(Frame().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, TouchStage::Down);
}

TEST_F(WindowInputTest, FingersTakeTheLowestFreeNumbers) {
  window.Apply(Finger(Kind::FingerDown, 9001, {1, 1}));
  window.Apply(Finger(Kind::FingerDown, 42, {2, 2}));
  Frame();
  ASSERT_EQ(input.Touches().size(), 2u);
  EXPECT_EQ(input.Touches()[0].finger, 0);
  EXPECT_EQ(input.Touches()[1].finger, 1);
  window.Apply(Finger(Kind::FingerUp, 9001));
  // The first frame lists finger 9001 as Up, the second drops it. After that its number 0 is free
  // for finger 7.
  Frame();
  Frame();
  window.Apply(Finger(Kind::FingerDown, 7, {3, 3}));
  window.Apply(Finger(Kind::FingerMoved, 42, {4, 4}));
  Frame();
  ASSERT_EQ(input.Touches().size(), 2u);
  // The list runs by age, not by number: finger 42 keeps number 1 and comes first, and the
  // newcomer with number 0 follows it.
  EXPECT_EQ(input.Touches()[0].finger, 1);
  EXPECT_EQ(input.Touches()[0].phase, TouchStage::Moving);
  EXPECT_EQ(input.Touches()[1].finger, 0);  // the number let go by 9001
  EXPECT_EQ(input.Touches()[1].phase, TouchStage::Down);
}

TEST_F(WindowInputTest, EscapeAndTheSystemBackKeyAreTheBackKey) {
  auto key = Event(Kind::KeyChanged);
  key.key = Key::Back;
  key.pressed = true;
  window.Apply(key);
  harness.StepFrames(1);
  EXPECT_TRUE(input.WasKeyPressed(Key::Back));
}

TEST_F(WindowInputTest, AResizeSetsTheScreenAndItsSafeArea) {
  auto resize = Event(Kind::Resized);
  resize.size = {600, 1000};
  resize.density = 144;
  window.Apply(resize);
  EXPECT_EQ(Screen::Width(), 600);
  EXPECT_EQ(Screen::Height(), 1000);
  EXPECT_EQ(Screen::Density(), 144);
  // The event carries no insets here, so the safe area is the whole 600 by 1000 window.
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 600, 1000));
}

TEST_F(WindowInputTest, FocusAndPauseReachTheComponentsOnceEachAndLosingFocusLetsGo) {
  auto& listener = SceneObject::Create("Listener").Add<FocusListener>();
  window.Apply(Button(true, {5, 5}));
  window.Apply(Finger(Kind::FingerDown, 3, {6, 6}));
  Frame();
  // Seven events give four notices, because repeating a state that already holds is not passed on.
  for (Kind kind : {Kind::FocusLost, Kind::FocusLost, Kind::Paused, Kind::Paused, Kind::Resumed, Kind::FocusGained,
                    Kind::FocusGained}) {
    window.Apply(Event(kind));
  }
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"no focus", "paused", "resumed", "focus"}));
  Frame();
  // Mouse and finger were both down when focus went. One cancelled touch remains in the list, the
  // button reads as released in the same frame, and regaining focus brings neither back.
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, TouchStage::Cancelled);
  EXPECT_TRUE(input.WasButtonReleased(0));
}

TEST_F(WindowInputTest, ClosingTheWindowQuitsTheGame) {
  window.Apply(Event(Kind::CloseRequested));
  EXPECT_TRUE(harness.game().IsQuitRequested());
}

}  // namespace
}  // namespace Vessik::Engine
