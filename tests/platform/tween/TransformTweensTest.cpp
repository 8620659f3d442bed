/*
 * Runs the tweens that move, turn, scale and shake a transform and compares the result with poses
 * computed by hand. A tween plays by itself once created, so a test only calls the function and
 * steps the game. In the fixture the child hangs under a parent shifted by 100, which keeps world
 * and local positions apart.
 */
#include "platform/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Tweens {
namespace {

class TransformTweensTest : public ::testing::Test {
 protected:
  Testing::TestGame game;
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& object = SceneObject::Create("Child", &parent.transform());
  Transform& transform = object.transform();

  void SetUp() override { parent.transform().SetLocalPosition({100, 0, 0}); }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  EXPECT_LT(glm::distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(TransformTweensTest, WorldAndLocalMovesEndWhereAsked) {
  MoveTo(transform, {0, 5, 0}, 0.5f);
  game.StepSeconds(0.5);
  ExpectNear(transform.Position(), {0, 5, 0});
  ExpectNear(transform.LocalPosition(), {-100, 5, 0});
  LocalMoveTo(transform, {1, 2, 3}, 0.5f);
  game.StepSeconds(0.5);
  ExpectNear(transform.Position(), {101, 2, 3});
}

TEST_F(TransformTweensTest, FastRotationTakesTheShortWay) {
  transform.SetLocalAngles({0, 0, 350});
  LocalRotateTo(transform, {0, 0, 10}, 1.0f);
  game.StepSeconds(0.5);
  // From 350 to 10 is 20 degrees forward, so halfway is 360, that is 0; the long way would be at
  // 180.
  EXPECT_NEAR(transform.LocalAngles().z, 0.0f, 0.05f);
}

TEST_F(TransformTweensTest, RotationBeyond360TurnsEveryDegree) {
  LocalRotateTo(transform, {0, 0, -720}, 1.0f, Turn::ThroughAngles);
  game.StepSeconds(0.15);
  // The angle is read back within one turn: 15% of -720 is -108, which reads as 252.
  EXPECT_NEAR(transform.LocalAngles().z, 252.0f, 0.05f);  // -108 degrees
  game.StepSeconds(0.45);
  EXPECT_NEAR(transform.LocalAngles().z, 288.0f, 0.05f);  // -432: past a full turn
  game.StepSeconds(0.4);
  EXPECT_NEAR(transform.LocalAngles().z, 0.0f, 0.05f);
}

TEST_F(TransformTweensTest, QuaternionRotationEndsAtItsWorldRotation) {
  parent.transform().SetAngles({0, 90, 0});
  glm::quat end = Transform::EulerToQuat({30, 0, 0});
  RotateTo(transform, end, 0.5f);
  game.StepSeconds(0.5);
  // A quaternion and its negative are the same rotation, hence the absolute dot product. The
  // parent's 90 degrees would expose an end taken as local.
  EXPECT_GT(std::abs(glm::dot(transform.Rotation(), end)), 0.99999f);
}

TEST_F(TransformTweensTest, RelativeFullTurnLoopsOnRealTime) {
  Time::SetScale(0);
  transform.SetAngles({0, 30, 0});
  // As an offset, the 360 is added to the starting 30. After 5 s the endless loop is one second
  // into its second round: 30 + 360 / 4 = 120.
  RotateTo(transform, {0, 360, 0}, 4.0f, Turn::ThroughAngles).AsOffset().WithLoops(-1).SetTimeBase(TimeBase::Real);
  game.StepSeconds(5.0);
  EXPECT_NEAR(transform.Angles().y, 120.0f, 0.05f);
}

TEST_F(TransformTweensTest, ScaleReachesItsEndWithAnEase) {
  ScaleTo(transform, 2.0f, 1.0f).WithEase(Ease::OutQuad);
  game.StepSeconds(0.5);
  // OutQuad is at 0.75 halfway, so the scale is 1 + 0.75.
  ExpectNear(transform.LocalScale(), glm::vec3(1.75f));
  game.StepSeconds(0.5);
  ExpectNear(transform.LocalScale(), glm::vec3(2.0f));
}

TEST_F(TransformTweensTest, ShakeStaysWithinItsStrengthAndReturnsToTheStart) {
  transform.SetLocalScale({1, 1, 1});
  ShakeScale(transform, 0.2f, glm::vec3(0.4f), 10, 90, true);
  bool moved = false;
  for (int frame = 0; frame < 12; ++frame) {
    game.StepFrames(1);
    glm::vec3 offset = transform.LocalScale() - glm::vec3(1);
    // Each axis may reach 0.4, so the length may reach 0.4 * sqrt(3), with a little room for
    // rounding.
    EXPECT_LE(glm::length(offset), 0.4f * std::sqrt(3.0f) + 1e-4f);
    // Without this flag a shake that never moved would pass.
    moved = moved || glm::length(offset) > 1e-3f;
  }
  EXPECT_TRUE(moved);
  ExpectNear(transform.LocalScale(), glm::vec3(1));
}

TEST(TransformTweensSeedTest, ShakeFollowsTheGameSeed) {
  // Each call builds and tears down its own game, so only the seed differs between runs. The
  // strength on z is 0, which keeps z at 0.
  auto path = [](std::uint64_t seed) {
    Testing::TestGameOptions options;
    options.seed = seed;
    Testing::TestGame seeded(options);
    SceneObject& shaken = SceneObject::Create("Shaken");
    ShakePosition(shaken.transform(), 1.0f, glm::vec3(1, 1, 0));
    seeded.StepSeconds(0.3);
    return shaken.transform().LocalPosition();
  };
  EXPECT_EQ(path(7), path(7));
  EXPECT_NE(path(7), path(8));
  EXPECT_FLOAT_EQ(path(7).z, 0.0f);
}

}  // namespace
}  // namespace Vessik::Engine::Tweens
