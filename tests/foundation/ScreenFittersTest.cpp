// The fits of a picture and of a plane to a hand-built orthographic camera:
// a 1000 x 2000 screen and a half height of 8, so the view is 8 wide and 16 high.
#include <gtest/gtest.h>

#include "foundation/SceneObjectFitter.h"
#include "foundation/SpriteFitter.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/WorldSprite.h"
#include "support/TestGame.h"

namespace Vessik::Core {
namespace {

using Engine::SceneObject;

class ScreenFittersTest : public ::testing::Test {
 protected:
  ScreenFittersTest() {
    Engine::Screen::State().SetSize(1000, 2000);
    auto& object = SceneObject::Create("Camera");
    object.transform().SetPosition({1, 0, -10});
    camera = &object.Add<Engine::Camera>();
    camera->isMain = true;
    camera->orthographic = true;
    camera->halfHeight = 8;
    sprite = &SceneObject::Create("Backdrop").Add<Engine::Render::WorldSprite>();
    sprite->size = 2;
    test.StepFrames(1);
  }

  void ExpectVec(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
  }

  Testing::TestGame test;
  Engine::Camera* camera = nullptr;
  Engine::Render::WorldSprite* sprite = nullptr;
};

TEST_F(ScreenFittersTest, SpriteLandsAtTheViewportPointOnTheCamerasFocusPlane) {
  SpriteFitter::FitSpriteToScreen(*sprite, *camera, 0.5f, 0.5f, {0.25f, 0.75f}, true, false);
  // A quarter of the way in from the left of a view 8 wide centred on x 1; three quarters up a view 16 high.
  ExpectVec(sprite->transform().Position(), {-1, 4, 0});
}

struct SpriteFit {
  const char* name;
  bool isSquare;
  bool isAutoHeight;
  glm::vec3 scale;
};

// Half the width of a view 8 wide with a picture 2 across: width scale 2.
TEST_F(ScreenFittersTest, SpriteScalesForEachHeightRule) {
  const SpriteFit fits[] = {
      {"square", true, true, {2, 2, 1}},
      {"automatic height: half of a view 16 high", false, true, {2, 4, 1}},
      {"the height fraction itself", false, false, {2, 0.5f, 1}},
  };
  for (const SpriteFit& fit : fits) {
    SCOPED_TRACE(fit.name);
    sprite->transform().SetLocalScale({1, 1, 1});
    SpriteFitter::FitSpriteToScreen(*sprite, *camera, 0.5f, 0.5f, {0.5f, 0.5f}, fit.isSquare, fit.isAutoHeight);
    ExpectVec(sprite->transform().LocalScale(), fit.scale);
  }
}

TEST_F(ScreenFittersTest, NonSquareAutomaticHeightFollowsTheScreenShape) {
  Engine::Screen::State().SetSize(2000, 1000);  // now 32 wide and 16 high
  SpriteFitter::FitSpriteToScreen(*sprite, *camera, 0.5f, 0.5f, {0.5f, 0.5f}, false, true);
  ExpectVec(sprite->transform().LocalScale(), {8, 4, 1});
}

TEST_F(ScreenFittersTest, SpriteWithoutASizeIsLeftAlone) {
  sprite->size = 0;
  sprite->transform().SetPosition({3, 3, 3});
  SpriteFitter::FitSpriteToScreen(*sprite, *camera, 0.5f, 0.5f, {0.5f, 0.5f}, true, false);
  ExpectVec(sprite->transform().Position(), {3, 3, 3});
  ExpectVec(sprite->transform().LocalScale(), {1, 1, 1});
}

TEST_F(ScreenFittersTest, PlaneFitsTheMainCamerasView) {
  Engine::Transform& plane = SceneObject::Create("Plane").transform();
  SceneObjectFitter::FitToCenterOfScreen(plane);
  ExpectVec(plane.LocalScale(), {8, 8, 0});
  SceneObjectFitter::FitToFullScreen(plane);
  ExpectVec(plane.LocalScale(), {8, 16, 0});
}

TEST_F(ScreenFittersTest, PlaneIsLeftAloneWithoutAMainCamera) {
  camera->isMain = false;
  Engine::Transform& plane = SceneObject::Create("Plane").transform();
  SceneObjectFitter::FitToFullScreen(plane);
  ExpectVec(plane.LocalScale(), {1, 1, 1});
}

}  // namespace
}  // namespace Vessik::Core
