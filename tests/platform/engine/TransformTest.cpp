/*
 * Checks that transforms in a scene tree report world poses that agree with their local values
 * after each kind of change. Composed recomputes the world matrix from scratch, so it is the
 * reference for the cached matrices. The fixture builds root, arm and hand as a chain, with other
 * as a separate tree. One test runs a sequence of changes that build on each other; the second
 * watches the version number by which readers notice a changed pose.
 */
#include "platform/engine/Transform.h"

#include <functional>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/engine/Game.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

// The world matrix built from the local values up the chain, with no cache.
glm::mat4 Composed(const Transform& t) {
  // With glm's column vectors the rightmost factor acts first: scale, then rotation, then
  // translation.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                    glm::scale(glm::mat4(1.0f), t.LocalScale());
  return t.Parent() ? Composed(*t.Parent()) * local : local;
}

void ExpectNear(const glm::mat4& a, const glm::mat4& b, const std::string& step) {
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << step << " [" << c << "][" << r << "]";
  }
}

class TransformTest : public ::testing::Test {
 protected:
  Testing::TestGame harness;
  // Members are initialised in declaration order, so the harness comes first and each parent
  // before its child.
  Transform& root = SceneObject::Create("Root").transform();
  Transform& arm = SceneObject::Create("Arm", &root).transform();
  Transform& hand = SceneObject::Create("Hand", &arm).transform();
  Transform& other = SceneObject::Create("Other").transform();
};

TEST_F(TransformTest, CachedWorldPoseFollowsEveryChangeAboveIt) {
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"move the root", [&] { root.SetLocalPosition({1, 2, 3}); }},
      {"turn the root", [&] { root.SetLocalAngles({0, 90, 0}); }},
      {"scale the arm", [&] { arm.SetLocalScale({2, 2, 2}); }},
      {"place the hand in world space", [&] { hand.SetPosition({5, 0, 0}); }},
      {"turn the arm", [&] { arm.Turn({30, 0, 0}); }},
      {"reparent the arm, keeping its pose", [&] { arm.SetParent(&other); }},
      {"move the new parent", [&] { other.SetLocalPosition({0, -4, 0}); }},
      {"detach the hand", [&] { hand.SetParent(nullptr, false); }},
  };
  // The steps share one tree with no reset between them, so moving other reaches the hand only
  // because the arm was reparented first.
  for (const auto& [step, change] : steps) {
    hand.Position();  // a read, so the change finds a fresh cache
    change();
    for (const Transform* t : {&root, &arm, &hand, &other}) {
      ExpectNear(t->LocalToWorld(), Composed(*t), step + ", " + t->Name());
      ExpectNear(t->WorldToLocal(), glm::inverse(Composed(*t)), step + ", inverse of " + t->Name());
      EXPECT_NEAR(glm::distance(t->Position(), glm::vec3(Composed(*t)[3])), 0, 1e-4f) << step;
    }
  }
  // The last step left the hand without a parent, so nothing above it can scale it.
  EXPECT_NEAR(glm::distance(hand.WorldScale(), hand.LocalScale()), 0, 1e-5f);
}

TEST_F(TransformTest, PoseVersionGrowsOnlyWhenThePoseChangedAndEveryReaderSeesIt) {
  // Two readers each keep the number they last saw, so one catching up must not hide a change from
  // the other.
  std::uint64_t seenByRenderer = hand.PoseVersion();
  std::uint64_t seenByPhysics = hand.PoseVersion();
  other.SetLocalPosition({9, 9, 9});
  hand.SetLocalPosition(hand.LocalPosition());
  EXPECT_EQ(hand.PoseVersion(), seenByRenderer);  // a sibling tree and a same-value set

  root.SetLocalPosition({1, 0, 0});
  EXPECT_GT(hand.PoseVersion(), seenByRenderer);
  seenByRenderer = hand.PoseVersion();
  root.SetLocalPosition({2, 0, 0});  // a second change, after one reader caught up
  EXPECT_GT(hand.PoseVersion(), seenByRenderer);
  EXPECT_GT(hand.PoseVersion(), seenByPhysics);
}

}  // namespace
}  // namespace Vessik::Engine
