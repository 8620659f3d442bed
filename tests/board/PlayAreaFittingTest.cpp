// The board fitted to screens of several shapes, densities and safe areas:
// the camera, the walls, both boxes, the drag plane, the rack area and the
// toy scale, each against the fitting's formulas on an independent model of
// the board camera (orthographic, 60 degrees down, centred on z = 3.5).
#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"
#include "board/BottomUIPositionController.h"
#include "board/GameZoneCreator.h"
#include "board/SafeAreaCameraAdapter.h"
#include "board/TavolinGrillScaler.h"
#include "board/TavolinScaler.h"
#include "board/ToyScaleData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/CanvasScaler.h"

namespace Vessik::Testing {
namespace {

// One device shape and the results expected for it. halfHeight also feeds the Ground model, so a
// wrong value here fails the wall, rack and drag checks as well as the camera check.
struct ScreenCase {
  const char* name;
  int width, height;
  float density;
  Engine::Rect safeArea;
  float halfHeight;  // the camera after its fit
  float ratio;       // the rack editions' screen ratio
};

class PlayAreaFittingTest : public BoardFixture, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // The base constructor has already set a 1080 by 1920 screen, so the case's own size, density
  // and safe area must replace it before LoadBoard wakes the components that read them.
  PlayAreaFittingTest() {
    auto& screen = Engine::Screen::State();
    screen.SetSize(GetParam().width, GetParam().height);
    screen.density = GetParam().density;
    screen.safeArea = GetParam().safeArea;
    LoadBoard();
  }

  float Aspect() const { return static_cast<float>(GetParam().width) / static_cast<float>(GetParam().height); }
  // Where a viewport point meets the ground, from the camera's pose alone.
  glm::vec3 Ground(float vx, float vy) const {
    // The view is 2h tall, and a ray tilted 60 degrees down stretches that by 1/sin(60) on the
    // ground. With h = 8 on the 1080x1920 phone, x runs from -4.5 to 4.5 and z from about -5.74 to
    // 12.74.
    float h = GetParam().halfHeight;
    return {(vx - 0.5f) * 2 * h * Aspect(), 0, 3.5f + (vy - 0.5f) * 2 * h / std::sin(glm::radians(60.0f))};
  }
  Engine::SceneObject& Root(const char* name) {
    // The board scene is loaded on top of the game scene, so a root may sit in either. A missing
    // one throws its name instead of handing back a null to dereference.
    for (auto* scene : game().Scenes().LoadedScenes()) {
      if (auto* found = scene->FindRoot(name)) return *found;
    }
    throw std::logic_error(name);
  }
  static void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
  }
};

TEST_P(PlayAreaFittingTest, WallsBoxesCameraAndRackFollowTheFormulas) {
  const ScreenCase& screen = GetParam();
  EXPECT_NEAR(Engine::Camera::Main()->halfHeight, screen.halfHeight, 1e-4f);

  // The top margin is a tenth of the screen plus the inset above the safe area; the bottom margin
  // is a plain tenth, whatever the inset there. On the notched phone, top is 0.1 + 90/2340 =
  // 0.138, which leaves a band of 0.762.
  float top = 0.1f + 1 - (screen.safeArea.y + screen.safeArea.height) / static_cast<float>(screen.height);
  float bottom = 0.1f, band = 1 - bottom - top, rowY = 1 - top - band / 2;
  float vertical = glm::distance(Ground(0, 0), Ground(0, 1)) * band + 1;
  float horizontal = glm::distance(Ground(0, 0), Ground(1, 0)) + 1;
  // The order must match the creator's children: left, right, lid, far wall. Each centre lies half
  // a thickness (2.5) outside its inner face, so the side walls' inner faces stand on the view's
  // edges and the lid's underside is at 15, level with the wall tops.
  struct Wall {
    glm::vec3 centre, size;
  } walls[] = {{Ground(0, rowY) + glm::vec3(-2.5f, 7.5f, 0), {5, 15, 2 * vertical}},
               {Ground(1, rowY) + glm::vec3(2.5f, 7.5f, 0), {5, 15, 2 * vertical}},
               {Ground(0.5f, rowY) + glm::vec3(0, 17.5f, 0), {horizontal, 5, 1.5f * vertical}},
               {Ground(0.5f, 1 - top) + glm::vec3(0, 7.5f, 2.5f), {horizontal, 15, 5}}};
  auto& creator = Root("GameZoneCreator").transform();
  ASSERT_EQ(creator.ChildCount(), 4) << "two side walls, a lid and a far wall; no near wall";
  for (int i = 0; i < 4; ++i) {
    ExpectNear(creator.Child(i).Position(), walls[i].centre, "wall centre");
    ExpectNear(creator.Child(i).Owner().Get<Engine::Physics::BoxCollider>()->size, walls[i].size, "wall size");
  }

  // A wall's inner face is 2.5 from its centre, so the 3 keeps the play area half a unit clear of
  // it. On the phone the side walls are centred on x = -7 and 7, and the area spans -4 to 4. The
  // near edge is fixed at -0.5, since no wall stands there.
  auto& zone = Asset<Toys::GameZone>("GameZone");
  ExpectNear(zone.bounds.min(), {walls[0].centre.x + 3, 0, -0.5f}, "play area min");
  ExpectNear(zone.bounds.max(), {walls[1].centre.x - 3, 10, walls[3].centre.z - 3}, "play area max");
  // Spawning is bounded by the visible corners, not by the walls: on the phone x runs from -3.5 to
  // 3.5 and z from about 0.11 to 9.89.
  glm::vec3 nearCorner = Ground(0, bottom), farCorner = Ground(1, 1 - top);
  ExpectNear(zone.spawnBounds.min(), {nearCorner.x + 1, 1.75f, nearCorner.z + 4}, "spawn min");
  ExpectNear(zone.spawnBounds.max(), {farCorner.x - 1, 5, farCorner.z - 1}, "spawn max");

  // Density counts in whole steps of 160, so 420 gives 2.625, rounded to 3, and posY = 180 on the
  // phone. The rack then sits (180 + 200)/1920 = 0.198 of the way up the view, at z of about
  // -2.08.
  float posY = std::nearbyint(screen.density / 160) * 60 / (static_cast<float>(screen.height) / 1920);
  float fraction = (screen.safeArea.y + (static_cast<float>(screen.height) / 1920) * (posY + 100 + 100)) /
                   static_cast<float>(screen.height);
  float rackZ = Ground(0, 0).z + (Ground(1, 1).z - Ground(0, 0).z) * fraction;
  // A view nine units wide is the unscaled case, w = 1. Toys take only half of the rack's change:
  // the tablet's w of about 1.43 gives a multiplier of about 1.21.
  float w = glm::distance(Ground(0, 0), Ground(1, 0)) / 9;
  auto& rack = Root("TavolinArea").transform();
  EXPECT_NEAR(rack.Position().z, rackZ, 1e-3f);
  EXPECT_NEAR(rack.LocalScale().x, w, 1e-4f);
  EXPECT_NEAR(Asset<Toys::ToyScaleData>("ToyScaleData").ScreenScaleMultiplier(),
              (1 - 0.5f * (1 - w)) * screen.ratio / (16.0f / 9.0f), 1e-4f);

  // On the phone d is about -0.72, a move away from the camera. Position and length change by
  // opposite amounts, so their sum stays at the play area's far edge plus 1 wherever the rack
  // goes.
  float d = -2.8f - rackZ;  // the rack area's move towards the camera
  auto& drag = Root("DragLayer").transform();
  EXPECT_NEAR(drag.Position().z, -3 - d, 1e-3f);
  EXPECT_NEAR(drag.LocalScale().x, zone.bounds.size.x + 2, 1e-3f);
  EXPECT_NEAR(drag.LocalScale().z, zone.bounds.max().z + 3 + 1 + d, 1e-3f);
  auto& back = Root("BackMiddleCollider").transform();
  EXPECT_NEAR(back.Position().z + back.LocalScale().z, -0.5f, 1e-3f) << "its far face stays where the play area begins";
}

constexpr float Adapted(float factor, float outside, float height) {
  float size = 8;
  if (factor > 1) size += (8.4f - size) * (factor - 1) / (1.3f - 1);
  return outside > 0 ? size * (1 + outside / height) : size;
}

// The expected ratio is not always the screen's own: the tablet's 1.33 counts as 16/9 and the
// notched phone's 2.17 as 2. The outside height is the top and bottom insets together, 90 + 60 =
// 150 on the notched phone.
INSTANTIATE_TEST_SUITE_P(
    Screens, PlayAreaFittingTest,
    ::testing::Values(ScreenCase{"Phone1080x1920", 1080, 1920, 420, {0, 0, 1080, 1920}, 8, 16.0f / 9.0f},
                      ScreenCase{"Notched1080x2340", 1080, 2340, 420, {0, 60, 1080, 2190}, Adapted(1, 150, 2340), 2},
                      ScreenCase{"Tablet1536x2048", 1536, 2048, 264, {0, 0, 1536, 2048}, Adapted(1536.0f / 1080, 0, 2048), 16.0f / 9.0f},
                      ScreenCase{"Tall1440x3200", 1440, 3200, 560, {0, 100, 1440, 3000}, Adapted(1440.0f / 1080, 200, 3200), 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The small components on their own, with the edge cases the fitting names.
class FittingPartsTest : public BoardFixture {
 protected:
  // No scene is loaded here, so this hand-made main camera is the one the components under test
  // find.
  FittingPartsTest() {
    auto& object = Engine::SceneObject::Create("Camera");
    camera = &object.Add<Engine::Camera>();
    camera->isMain = true;
    camera->orthographic = true;
    camera->halfHeight = 8;
  }
  // The height is reset because the previous call left its fitted value on the camera. The inner
  // block must close before the return: that releases the hold, and the adapter fits the camera as
  // it wakes, with no frame stepped.
  float AdaptWith(float scaleFactor) {
    camera->halfHeight = 8;
    {
      Engine::World::WakeHold hold(game().Objects());  // the factor is set before the adapter wakes
      auto& object = Engine::SceneObject::Create("Canvas", std::make_unique<Engine::Widgets::RectTransform>());
      object.Add<Engine::Widgets::Canvas>().fixedScaleFactor = scaleFactor;
      object.Add<Toys::SafeAreaCameraAdapter>();
    }
    return camera->halfHeight;
  }
  Engine::Camera* camera = nullptr;
};

// The last case leaves 120 of 1920 pixels outside the safe area, so 8 becomes 8.5 with no help
// from the scale factor.
TEST_F(FittingPartsTest, TheCameraWidensWithTheScaleFactorAndTheInsetOnly) {
  EXPECT_FLOAT_EQ(AdaptWith(1), 8);
  EXPECT_NEAR(AdaptWith(1.3f), 8.4f, 1e-5f);
  EXPECT_GT(AdaptWith(1.6f), 8.4f) << "no clamp past the largest factor";
  Engine::Screen::State().safeArea = {0, 0, 1080, 1800};
  EXPECT_FLOAT_EQ(AdaptWith(1), 8 * (1 + 120.0f / 1920));
}

struct RiseCase {
  int width, height;
  float ratio, rise;
};
class BottomRiseTest : public FittingPartsTest, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(BottomRiseTest, TheBottomInterfaceRisesAboveTheRack) {
  Engine::Screen::State().SetSize(GetParam().width, GetParam().height);
  EXPECT_FLOAT_EQ(Tavolin::TavolinScaler::ScreenRatio(), GetParam().ratio);
  auto& element = Engine::SceneObject::Create("BottomUI").Add<Tavolin::BottomUIPositionController>();
  harness.StepFrames(1);
  EXPECT_NEAR(element.transform().LocalPosition().y, GetParam().rise, 1e-3f);
  EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Info, "calculated height = "));
}

// The rise is 140 plus 100 divided by the ratio's excess over 16/9. A ratio of 2 gives 2 / (16/9)
// = 1.125 and a rise of about 228.9; the 2340 screen expects the same, as its ratio is held at 2.
INSTANTIATE_TEST_SUITE_P(Screens, BottomRiseTest,
                         ::testing::Values(RiseCase{1080, 1920, 16.0f / 9.0f, 240}, RiseCase{1080, 2160, 2, 140 + 100 / 1.125f},
                                           RiseCase{1080, 2340, 2, 140 + 100 / 1.125f}));

// The view is 2 * 8 = 16 high and 16 * 0.5625 = 9 wide, so the offsets, which act as factors, give
// 10.8 by 17.6.
TEST_F(FittingPartsTest, TheBackdropCoversTheViewOrOneUnitWithoutACamera) {
  auto& backdrop = Engine::SceneObject::Create("Grill").Add<Tavolin::TavolinGrillScaler>();
  backdrop.offsetx = 1.2f;
  backdrop.offsety = 1.1f;
  harness.StepFrames(1);
  EXPECT_NEAR(backdrop.transform().LocalScale().x, 16 * 0.5625f * 1.2f, 1e-4f);
  EXPECT_NEAR(backdrop.transform().LocalScale().y, 16 * 1.1f, 1e-4f);
  // A disabled camera stands for having none; the view then counts as one by one, which leaves the
  // bare offsets as the scale.
  camera->SetEnabled(false);
  backdrop.SetScaler();
  EXPECT_EQ(backdrop.transform().LocalScale(), glm::vec3(1.2f, 1.1f, 1));
}

}  // namespace
}  // namespace Vessik::Testing
