/*
 * Plays mouse and touch input against a camera and a canvas, to check which tags lie under the
 * pointer and how pinches and drags change the camera. Input is written to the PlayerInput state
 * and a frame is stepped before the result is read. The screen of 1000 x 2000 and the half height
 * of 8 put 16 world units on 2000 pixels, or 0.008 units on each pixel.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "foundation/CameraZoom.h"
#include "foundation/TouchHelper.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/input/PlayerInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestGame.h"

namespace Vessik::Core {
namespace {

using Engine::SceneObject;
using Engine::Widgets::RectTransform;

class PointerUtilitiesTest : public ::testing::Test {
 protected:
  PointerUtilitiesTest() {
    Engine::Screen::State().SetSize(1000, 2000);
    auto& cameraObject = SceneObject::Create("Camera");
    camera = &cameraObject.Add<Engine::Camera>();
    camera->isMain = true;
    camera->orthographic = true;
    camera->halfHeight = 8;
    canvas = &Rect("Canvas", nullptr, {1000, 2000});
    canvas->Owner().Add<Engine::Widgets::Canvas>();
    test.StepFrames(1);
  }
  RectTransform& Rect(const std::string& name, Engine::Transform* parent, glm::vec2 size) {
    // The cast holds because the object is created with a RectTransform handed in as its
    // transform.
    auto& rect = static_cast<RectTransform&>(SceneObject::Create(name, std::make_unique<RectTransform>(), parent).transform());
    rect.SetSizeDelta(size);
    return rect;
  }
  // An image on the canvas, centred on the screen, with a tag.
  void Panel(const std::string& tag, glm::vec2 size) {
    auto& rect = Rect(tag, canvas, size);
    rect.Owner().SetTag(tag);
    rect.Owner().Add<Engine::Widgets::Image>();
  }
  Engine::InputState& device() { return Engine::PlayerInput::State(); }
  // Two fingers `gap` pixels apart across the middle, then `spread` pixels further apart.
  void Pinch(float gap, float spread) {
    device().SetTouch(1, {500 - gap / 2, 300});
    device().SetTouch(2, {500 + gap / 2, 300});
    // This frame lets the starting gap be seen; without it there would be nothing to measure the
    // spread against.
    test.StepFrames(1);
    device().SetTouch(1, {500 - (gap + spread) / 2, 300});
    device().SetTouch(2, {500 + (gap + spread) / 2, 300});
    test.StepFrames(1);
    // Both fingers are lifted and a frame is stepped, so that a second Pinch in the same test
    // starts afresh.
    device().ReleaseTouch(1);
    device().ReleaseTouch(2);
    test.StepFrames(1);
  }

  Testing::TestGame test;
  Engine::Camera* camera = nullptr;
  RectTransform* canvas = nullptr;
};

TEST_F(PointerUtilitiesTest, TheTagsUnderThePointerComeBestHitFirst) {
  Panel("Back", {400, 400});
  Panel("Front", {200, 200});
  device().SetMousePosition({500, 1000});
  test.StepFrames(1);
  EXPECT_TRUE(TouchHelper::IsPointerOverUIObject());
  EXPECT_THAT(TouchHelper::GetTagPointerOverUIObject(), ::testing::ElementsAre("Front", "Back"));
  // 150 pixels off the centre is outside Front, which reaches 100, but inside Back, which reaches
  // 200.
  device().SetMousePosition({500, 1150});
  test.StepFrames(1);
  EXPECT_THAT(TouchHelper::GetTagPointerOverUIObject(), ::testing::ElementsAre("Back"));
  device().SetMousePosition({10, 10});
  test.StepFrames(1);
  EXPECT_FALSE(TouchHelper::IsPointerOverUIObject());
}

TEST_F(PointerUtilitiesTest, APinchZoomsByATenthOfItsSpreadWithinTheLimits) {
  SceneObject::Create("Zoom").Add<CameraZoom>();
  // Fingers moving apart zoom in: 8 - 20 / 10 = 6.
  Pinch(100, 20);
  EXPECT_FLOAT_EQ(camera->halfHeight, 6);
  EXPECT_TRUE(test.logs().Contains(Engine::LogLevel::Info, "Zoom diff2"));
  // 6 - 300 / 10 would be -24, so the lower limit of 5 holds.
  Pinch(100, 300);
  EXPECT_FLOAT_EQ(camera->halfHeight, 5);
  // Fingers closing in zoom out: 5 + 390 / 10 = 44, held at the upper limit of 10.
  Pinch(400, -390);
  EXPECT_FLOAT_EQ(camera->halfHeight, 10);
}

TEST_F(PointerUtilitiesTest, NothingMovesWhileATouchIsOverTheInterface) {
  // The panel covers the whole screen, so both fingers are over it and the half height stays at 8.
  Panel("Backdrop", {1000, 2000});
  SceneObject::Create("Zoom").Add<CameraZoom>();
  Pinch(100, 20);
  EXPECT_FLOAT_EQ(camera->halfHeight, 8);
}

TEST_F(PointerUtilitiesTest, AHeldButtonPansTheCameraByTwiceTheDragWithinItsLimits) {
  SceneObject::Create("Zoom").Add<CameraZoom>();
  device().SetMouse({500, 1000}, true);
  test.StepFrames(1);
  device().SetMousePosition({450, 1000});  // 50 px left: 0.4 world units at half height 8
  test.StepFrames(1);
  // The camera moves against the drag: 0.4 units to the left, doubled, is 0.8 to the right.
  EXPECT_NEAR(camera->transform().Position().x, 0.8f, 1e-4f);
  device().SetMousePosition({-5000, 1000});
  test.StepFrames(1);
  EXPECT_FLOAT_EQ(camera->transform().Position().x, 6);
  device().SetMouseButton(0, false);
  test.StepFrames(1);
  // With the button up, even a move this long must leave the camera where it is.
  device().SetMousePosition({5000, 1000});
  test.StepFrames(1);
  EXPECT_FLOAT_EQ(camera->transform().Position().x, 6);
}

}  // namespace
}  // namespace Vessik::Core
