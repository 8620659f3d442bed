// The pointer as a player uses it: interface first, the 3D board only where no
// interface element takes the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/PhysicsRaycaster.h"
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
using E::GameObject;
using E::Widgets::RectTransform;

class ToyClicks : public E::Component, public E::IPointerDownHandler, public E::IPointerClickHandler {
 public:
  std::vector<std::string>* heard = nullptr;
  void OnPointerDown(E::PointerEventData&) override { heard->push_back("toy:down"); }
  void OnPointerClick(E::PointerEventData&) override { heard->push_back("toy:click"); }
};

class PointerRoutingTest : public ::testing::Test {
 protected:
  PointerRoutingTest() {
    E::Screen::State().SetSize(1000, 2000);
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<E::Camera>();
    cameraObject.AddComponent<E::PhysicsRaycaster>();

    auto& toy = GameObject::Create("Toy");
    toy.AddComponent<E::Physics::BoxCollider>().size = {4, 4, 4};
    toy.AddComponent<ToyClicks>().heard = &heard;

    auto& canvasRoot = UiObject("Hud", nullptr, {0, 0});
    canvasRoot.gameObject().AddComponent<E::Widgets::Canvas>();
    auto& buttonRect = UiObject("PauseButton", &canvasRoot, {200, 80});
    buttonRect.gameObject().AddComponent<E::Widgets::Image>();
    auto& button = buttonRect.gameObject().AddComponent<E::Widgets::Button>();
    button.onClick.AddListener(button, [this] { heard.push_back("button:click"); });
    harness.StepFrames(1);
  }

  static RectTransform& UiObject(const std::string& name, RectTransform* parent, glm::vec2 size) {
    auto& rect = static_cast<RectTransform&>(GameObject::Create(name, std::make_unique<RectTransform>(), parent).transform());
    rect.SetSizeDelta(size);
    return rect;
  }

  void Tap(glm::vec2 screen) {
    auto& device = E::Input::State();
    device.SetMouse(screen, false);
    harness.StepFrames(1);
    device.SetMouse(screen, true);
    harness.StepFrames(1);
    overUIWhilePressed = E::EventSystem::Current().IsPointerOverUI();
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
  ASSERT_TRUE(E::Physics::Raycast(camera->ScreenPointToRay(centre)));  // the toy lies under the button
  Tap(centre);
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
