// The rack board fitted to the screen a level starts on, reached from the
// menu: the backdrop behind the board covers the camera's whole view.
#include <gtest/gtest.h>

#include "InLevelFixture.h"

namespace Vessik::Testing {
namespace {

class BoardFitFlowTest : public InLevelFixture {};

TEST_F(BoardFitFlowTest, TheBackdropCoversTheWholeViewOfEveryScreenShape) {
  struct Case {
    int width, height;
  };
  for (const Case& screen : {Case{1080, 1920}, Case{1080, 2400}, Case{1920, 1080}}) {
    Start(2);
    Engine::Screen::State().SetSize(screen.width, screen.height);
    Play();
    Engine::SceneObject* found = Engine::FindNamed("Backdrop");
    ASSERT_NE(found, nullptr) << "the board has no backdrop";
    Engine::SceneObject& backdrop = *found;
    Engine::Camera& camera = *Engine::Camera::Main();
    // Its corners, as the camera sees them, lie on the screen's corners.
    for (glm::vec2 corner : {glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, 0.5f)}) {
      glm::vec3 world = backdrop.transform().PointToWorld({corner.x, corner.y, 0});
      glm::vec3 seen = camera.WorldToScreen(world);
      EXPECT_NEAR(seen.x, corner.x < 0 ? 0 : screen.width, 1) << screen.width << "x" << screen.height;
      EXPECT_NEAR(seen.y, corner.y < 0 ? 0 : screen.height, 1) << screen.width << "x" << screen.height;
      EXPECT_GT(seen.z, 0);
    }
    EXPECT_EQ(backdrop.transform().LocalScale().z, 1);
  }
}

}  // namespace
}  // namespace Vessik::Testing
