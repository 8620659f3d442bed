// The pointer as a player uses it: interface first, the 3D board only where no
// interface element takes the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/input/PointerRouter.h"
#include "platform/input/PlayerInput.h"
#include "platform/input/BodyPicker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestGame.h"

namespace Vessik::Testing {
namespace {

namespace E = Engine;
using E::SceneObject;
using E::Widgets::RectTransform;

// Taps are fed in as simulated mouse input, and one shared list records who answered them and in
// what order. ToyClicks appends to that list from the 3D side and a button listener from the
// interface side. The fixture's constructor puts the button in front of the toy and steps one
// frame before a test taps. Comparing the whole list therefore shows both that the right receiver
// answered and that the other stayed silent.
class ToyClicks : public E::Component, public E::PointerDownHandler, public E::ClickHandler {
 public:
  std::vector<std::string>* heard = nullptr;
  void OnPointerDown(E::PointerEvent&) override { heard->push_back("toy:down"); }
  void OnClick(E::PointerEvent&) override { heard->push_back("toy:click"); }
};

class PointerRoutingTest : public ::testing::Test {
 protected:
  PointerRoutingTest() {
    E::Screen::State().SetSize(1000, 2000);
    auto& cameraObject = SceneObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera = &cameraObject.Add<E::Camera>();
    camera->isMain = true;
    cameraObject.Add<E::BodyPicker>();

    auto& toy = SceneObject::Create("Toy");
    toy.Add<E::Physics::BoxCollider>().size = {4, 4, 4};
    toy.Add<ToyClicks>().heard = &heard;

    auto& canvasRoot = UiObject("Hud", nullptr, {0, 0});
    canvasRoot.Owner().Add<E::Widgets::Canvas>();
    // The width sets where the second test may tap: 150 pixels from the centre is past the
    // button's half width of 100, yet still over the toy's 4-unit box.
    auto& buttonRect = UiObject("PauseButton", &canvasRoot, {200, 80});
    buttonRect.Owner().Add<E::Widgets::Image>();
    auto& button = buttonRect.Owner().Add<E::Widgets::Button>();
    button.onClick.AddListener(button, [this] { heard.push_back("button:click"); });
    harness.StepFrames(1);
  }

  static RectTransform& UiObject(const std::string& name, RectTransform* parent, glm::vec2 size) {
    auto& rect = static_cast<RectTransform&>(SceneObject::Create(name, std::make_unique<RectTransform>(), parent).transform());
    rect.SetSizeDelta(size);
    return rect;
  }

  void Tap(glm::vec2 screen) {
    auto& device = E::PlayerInput::State();
    // The pointer first rests at the point for a frame with the button up, so the next frame
    // brings a press alone and not a move and a press together.
    device.SetMouse(screen, false);
    harness.StepFrames(1);
    device.SetMouse(screen, true);
    harness.StepFrames(1);
    // Read while the button is still held, because the release below begins a new pointer state.
    overUIWhilePressed = E::PointerRouter::Current().IsPointerOverUI();
    device.SetMouseButton(0, false);
    harness.StepFrames(1);
  }

  TestGame harness;
  E::Camera* camera = nullptr;
  std::vector<std::string> heard;
  bool overUIWhilePressed = false;
  const glm::vec2 centre{500, 1000};
};

TEST_F(PointerRoutingTest, TapOnAButtonOverAToyReachesOnlyTheButton) {
  // Without a toy behind the button, its silence would prove nothing, so the overlap is checked
  // first.
  ASSERT_TRUE(E::Physics::CastRay(camera->RayThroughScreen(centre)));  // the toy lies under the button
  Tap(centre);
  // A press that leaked through would put "toy:down" in the list and fail the comparison, even if
  // the button were clicked as well.
  EXPECT_EQ(heard, std::vector<std::string>{"button:click"});
  EXPECT_TRUE(overUIWhilePressed);
}

TEST_F(PointerRoutingTest, TapBesideTheButtonReachesTheToy) {
  Tap(centre + glm::vec2(150, 0));
  EXPECT_EQ(heard, (std::vector<std::string>{"toy:down", "toy:click"}));
  EXPECT_FALSE(overUIWhilePressed);
}

}  // namespace
}  // namespace Vessik::Testing
