#include "platform/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Tweens {
namespace {

class TransformTweensTest : public ::testing::Test {
 protected:
  Testing::TestGame game;
  GameObject& parent = GameObject::Create("Parent");
  GameObject& object = GameObject::Create("Child", &parent.transform());
  Transform& transform = object.transform();

  void SetUp() override { parent.transform().SetLocalPosition({100, 0, 0}); }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  EXPECT_LT(glm::distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(TransformTweensTest, WorldAndLocalMovesEndWhereAsked) {
  MoveTo(transform, {0, 5, 0}, 0.5f);
  game.StepSeconds(0.5);
  ExpectNear(transform.position(), {0, 5, 0});
  ExpectNear(transform.localPosition(), {-100, 5, 0});
  LocalMoveTo(transform, {1, 2, 3}, 0.5f);
  game.StepSeconds(0.5);
  ExpectNear(transform.position(), {101, 2, 3});
}

TEST_F(TransformTweensTest, FastRotationTakesTheShortWay) {
  transform.SetLocalEulerAngles({0, 0, 350});
  LocalRotateTo(transform, {0, 0, 10}, 1.0f);
  game.StepSeconds(0.5);
  EXPECT_NEAR(transform.localEulerAngles().z, 0.0f, 0.05f);
}

TEST_F(TransformTweensTest, RotationBeyond360TurnsEveryDegree) {
  LocalRotateTo(transform, {0, 0, -720}, 1.0f, RotateMode::FastBeyond360);
  game.StepSeconds(0.15);
  EXPECT_NEAR(transform.localEulerAngles().z, 252.0f, 0.05f);  // -108 degrees
  game.StepSeconds(0.45);
  EXPECT_NEAR(transform.localEulerAngles().z, 288.0f, 0.05f);  // -432: past a full turn
  game.StepSeconds(0.4);
  EXPECT_NEAR(transform.localEulerAngles().z, 0.0f, 0.05f);
}

TEST_F(TransformTweensTest, QuaternionRotationEndsAtItsWorldRotation) {
  parent.transform().SetEulerAngles({0, 90, 0});
  glm::quat end = Transform::EulerToQuat({30, 0, 0});
  RotateTo(transform, end, 0.5f);
  game.StepSeconds(0.5);
  EXPECT_GT(std::abs(glm::dot(transform.rotation(), end)), 0.99999f);
}

TEST_F(TransformTweensTest, RelativeFullTurnLoopsOnRealTime) {
  Time::SetTimeScale(0);
  transform.SetEulerAngles({0, 30, 0});
  RotateTo(transform, {0, 360, 0}, 4.0f, RotateMode::FastBeyond360).SetRelative().SetLoops(-1).SetTimeBase(TimeBase::Real);
  game.StepSeconds(5.0);
  EXPECT_NEAR(transform.eulerAngles().y, 120.0f, 0.05f);
}

TEST_F(TransformTweensTest, ScaleReachesItsEndWithAnEase) {
  ScaleTo(transform, 2.0f, 1.0f).SetEase(Ease::OutQuad);
  game.StepSeconds(0.5);
  ExpectNear(transform.localScale(), glm::vec3(1.75f));
  game.StepSeconds(0.5);
  ExpectNear(transform.localScale(), glm::vec3(2.0f));
}

TEST_F(TransformTweensTest, ShakeStaysWithinItsStrengthAndReturnsToTheStart) {
  transform.SetLocalScale({1, 1, 1});
  ShakeScale(transform, 0.2f, glm::vec3(0.4f), 10, 90, true);
  bool moved = false;
  for (int frame = 0; frame < 12; ++frame) {
    game.StepFrames(1);
    glm::vec3 offset = transform.localScale() - glm::vec3(1);
    EXPECT_LE(glm::length(offset), 0.4f * std::sqrt(3.0f) + 1e-4f);
    moved = moved || glm::length(offset) > 1e-3f;
  }
  EXPECT_TRUE(moved);
  ExpectNear(transform.localScale(), glm::vec3(1));
}

TEST(TransformTweensSeedTest, ShakeFollowsTheGameSeed) {
  auto path = [](std::uint64_t seed) {
    Testing::TestGameOptions options;
    options.seed = seed;
    Testing::TestGame seeded(options);
    GameObject& shaken = GameObject::Create("Shaken");
    ShakePosition(shaken.transform(), 1.0f, glm::vec3(1, 1, 0));
    seeded.StepSeconds(0.3);
    return shaken.transform().localPosition();
  };
  EXPECT_EQ(path(7), path(7));
  EXPECT_NE(path(7), path(8));
  EXPECT_FLOAT_EQ(path(7).z, 0.0f);
}

}  // namespace
}  // namespace Vessik::Engine::Tweens
