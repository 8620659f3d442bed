/*
 * Runs two looping toy animations on a headless game and compares poses at chosen moments with
 * values worked out by hand. Each test creates its own object, steps frames so that the motion
 * begins, then steps seconds, so the checks depend on the time already spent.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "board/BobbingAnimation.h"
#include "board/ShowcaseRotator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "support/TestGame.h"

namespace Vessik::Toys {
namespace {

using Engine::SceneObject;

class SmallAnimationsTest : public ::testing::Test {
 protected:
  Testing::TestGame game;
};

// A leg is 0.1 deep and lasts 0.1 s. The 10.05 s step is 100 legs and a half, so the object is
// halfway down again at 0.95. Destroying it must also end its endless tween.
TEST_F(SmallAnimationsTest, BobbingGoesDownAndBackFromItsStartHeightWithoutEnd) {
  auto& object = SceneObject::Create("Magnet");
  object.transform().SetPosition({2, 1, 3});
  object.Add<BobbingAnimation>();
  game.StepFrames(1);  // starts, and the first leg begins
  game.StepSeconds(0.1);
  EXPECT_NEAR(object.transform().Position().y, 0.9f, 0.02f);
  game.StepSeconds(0.1);
  EXPECT_NEAR(object.transform().Position().y, 1.0f, 0.02f);
  game.StepSeconds(10.05);
  EXPECT_NEAR(object.transform().Position().y, 0.95f, 0.03f);  // still going, half a leg in
  EXPECT_FLOAT_EQ(object.transform().Position().x, 2);
  EXPECT_FLOAT_EQ(object.transform().Position().z, 3);
  Destroy(object);
  game.StepFrames(1);
  EXPECT_EQ(Engine::Tweens::AliveCount(), 0u);
}

TEST_F(SmallAnimationsTest, ShowcaseToyTurnsAboutTheUpAxisWhilePaused) {
  auto& object = SceneObject::Create("ShowcaseToy");
  object.transform().SetAngles({20, 0, 0});
  auto& rotator = object.Add<ShowcaseRotator>();
  Engine::Time::SetScale(0);
  rotator.Init();
  game.StepFrames(1);
  game.StepSeconds(1);  // a quarter turn
  // The turn is multiplied on the left, so it goes about the world's up axis, not the toy's tilted
  // one. The absolute dot product is used because q and -q are the same rotation.
  glm::quat expected = glm::angleAxis(glm::radians(90.0f), glm::vec3{0, 1, 0}) *
                       glm::quat(glm::radians(glm::vec3{20, 0, 0}));
  EXPECT_NEAR(glm::abs(glm::dot(object.transform().Rotation(), expected)), 1.0f, 1e-3f);
  game.StepSeconds(8);  // two more turns: the loop goes on
  EXPECT_NEAR(glm::abs(glm::dot(object.transform().Rotation(), expected)), 1.0f, 1e-2f);
}

}  // namespace
}  // namespace Vessik::Toys
