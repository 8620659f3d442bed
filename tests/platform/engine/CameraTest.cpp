/*
 * Pins down how cameras are chosen and ordered as they are enabled, disabled and destroyed.
 * Cameras join a registry in the order they become enabled; the main camera is the earliest
 * enabled one with its flag set, and the drawing order sorts the same cameras by their draw order.
 * Each test builds its own harness first, because the cameras and the registry belong to the
 * running game.
 */
#include "platform/engine/Camera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Game.h"
#include "platform/engine/Registry.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

using ::testing::ElementsAre;

// Sets the fields after Add, when the camera has already been enabled, so lookups must read isMain
// and drawOrder at the time they are asked.
Camera& MakeCamera(const std::string& name, bool isMain, float drawOrder = 0) {
  auto& camera = SceneObject::Create(name).Add<Camera>();
  camera.isMain = isMain;
  camera.drawOrder = drawOrder;
  return camera;
}

std::vector<std::string> Names(const std::vector<Camera*>& cameras) {
  std::vector<std::string> names;
  for (Camera* camera : cameras) names.push_back(camera->Name());
  return names;
}

TEST(CameraTest, MainIsTheEnabledMainCameraEnabledFirstAndHandsOverAtOnce) {
  Testing::TestGame harness;
  EXPECT_EQ(Camera::Main(), nullptr);
  MakeCamera("Side", false);
  Camera& first = MakeCamera("First", true);
  Camera& second = MakeCamera("Second", true);
  // A template does not wake, so this camera stays out of the running although its flag is set.
  SceneObject::CreateTemplate("Unwoken").Add<Camera>().isMain = true;
  EXPECT_EQ(Camera::Main(), &first);

  first.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &second);
  first.SetEnabled(true);  // joins again, now behind the second
  EXPECT_EQ(Camera::Main(), &second);
  // Deactivating the object takes its camera out just as disabling the component does, and first,
  // which had been waiting behind, takes over.
  second.Owner().SetActive(false);
  EXPECT_EQ(Camera::Main(), &first);
  Destroy(first.Owner());  // reads as gone before its end-of-frame teardown
  EXPECT_EQ(Camera::Main(), nullptr);
  harness.StepFrames(1);
  // Only second is left, and it rejoins through its object's activation.
  second.Owner().SetActive(true);
  EXPECT_EQ(Camera::Main(), &second);
}

TEST(CameraTest, CamerasDrawLowerOrderFirstAndEqualOrdersInTheOrderEnabled) {
  Testing::TestGame harness;
  MakeCamera("Interface", false, 10);
  MakeCamera("World", true, 0);
  MakeCamera("Overlay", false, 10);
  Camera& sky = MakeCamera("Sky", false, -1);
  // The orders sort as -1, 0, 10, 10; Interface precedes Overlay because it was enabled earlier.
  EXPECT_THAT(Names(Camera::InDrawOrder()), ElementsAre("Sky", "World", "Interface", "Overlay"));
  Destroy(sky.Owner());
  harness.StepFrames(1);
  // The registry itself stays in enabling order, so Interface comes before World here. The frame
  // step is needed first, since the destroyed Sky is torn down at the end of the frame.
  EXPECT_THAT(Names(Registry<Camera>::Current().All()), ElementsAre("Interface", "World", "Overlay"));
}

}  // namespace
}  // namespace Vessik::Engine
