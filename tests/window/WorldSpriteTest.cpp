// Flat pictures in the world, drawn by the window's renderer: a tinted
// sprite drawing that faces the point its object was turned to.
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Picture.h"
#include "platform/render/WindowRenderer.h"
#include "platform/render/WorldSprite.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Render {
namespace {

// The harness member is built from these options before SetUp runs, so SetUp can already ask it
// for a window.
Testing::TestGameOptions Windowed() {
  Testing::TestGameOptions options;
  options.windowed = true;
  return options;
}

class WorldSpriteTest : public ::testing::Test {
 protected:
  // GTEST_SKIP returns from here before the camera exists; the test body then doesn't run, so the
  // tests use `camera` unchecked.
  void SetUp() override {
    if (!harness.HasWindow()) GTEST_SKIP() << "no window: " << harness.WindowError();
    harness.game().LoadAssets();
    camera = &SceneObject::Create("Camera").Add<Camera>();
    camera->transform().SetPosition({0, 0, -6});
    camera->transform().Face({0, 0, 0});
    // On black, a red value near zero at the centre means that no picture was drawn there.
    camera->clearColor = Color::Black();
  }
  // Reads the pixel on which the world origin lands in the captured frame; step a frame after each
  // change before calling it.
  Color Centre() {
    Picture picture;
    static_cast<WindowRenderer&>(Renderer::Of(harness.game())).Capture(picture);
    glm::vec3 screen = camera->WorldToScreen({0, 0, 0});
    // Screen y and picture rows run in opposite directions: in a picture 600 high, y 300 is read
    // from row 299.
    return picture.At(static_cast<int>(screen.x), picture.height - 1 - static_cast<int>(screen.y));
  }

  Testing::TestGame harness{Windowed()};
  Camera* camera = nullptr;
};

TEST_F(WorldSpriteTest, ATintedPictureShowsInItsColourFacingTheCameraAndGoesWhenDisabled) {
  auto& object = SceneObject::Create("Flash");
  auto& picture = object.Add<WorldSprite>();
  picture.sprite = "rounded_square";
  picture.size = 3;
  picture.color = {1, 0.2f, 0.2f, 1};
  object.transform().Face(camera->transform().Position());
  harness.StepFrames(1);
  Color shown = Centre();
  EXPECT_GT(shown.r, 0.5f);
  // Green is held against red to prove the tint: an untinted white picture passes the red check
  // but has green equal to red.
  EXPECT_LT(shown.g, shown.r * 0.6f);

  object.transform().SetAngles({0, 90, 0});  // edge on: nothing to see
  harness.StepFrames(1);
  EXPECT_LT(Centre().r, 0.1f);

  // Turned back to the camera first, so that only the disabling can explain the dark centre.
  object.transform().Face(camera->transform().Position());
  picture.SetEnabled(false);
  harness.StepFrames(1);
  EXPECT_LT(Centre().r, 0.1f);
}

TEST_F(WorldSpriteTest, APictureWithoutADrawingDrawsNothing) {
  auto& picture = SceneObject::Create("Nothing").Add<WorldSprite>();
  picture.sprite = "no_such_drawing";
  picture.size = 3;
  harness.StepFrames(1);
  EXPECT_LT(Centre().r, 0.1f);
}

}  // namespace
}  // namespace Vessik::Engine::Render
