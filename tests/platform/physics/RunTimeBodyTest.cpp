// A piece of a body given a body of its own while the game runs: its
// collider leaves the parent's body at the next step and moves with its own.
#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "PhysicsTestKit.h"

namespace Vessik::Testing {
namespace {

using E::SceneObject;

// The kinematic root holds still while the detached piece falls, so the two boxes end at different
// heights and a ray down each side shows which body owns which collider.
TEST(RunTimeBodyTest, APieceGivenItsOwnBodyFallsAloneAndItsToyKeepsTheRest) {
  TestGame harness;
  // The floor is 1 high and centred at y = -0.5, so its top lies at y = 0.
  MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  auto& root = SceneObject::Create("Merged");
  root.transform().SetPosition({0, 3, 0});
  auto& body = root.Add<P::RigidBody>();
  body.SetKinematic(true);
  std::vector<SceneObject*> pieces;
  for (float x : {-1.0f, 1.0f}) {
    auto& piece = SceneObject::Create(x < 0 ? "Left" : "Right", &root.transform());
    piece.transform().SetLocalPosition({x, 0, 0});
    piece.Add<P::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    pieces.push_back(&piece);
  }
  harness.StepSeconds(0.1);
  ASSERT_EQ(pieces[0]->Get<P::Collider>()->Body(), &body);

  // Unparenting must keep the world position, since the ray at x = -1 has to find the piece later.
  pieces[0]->transform().SetParent(nullptr);
  auto& own = pieces[0]->Add<P::RigidBody>();
  EXPECT_EQ(pieces[0]->Get<P::Collider>()->Body(), &own);
  harness.StepSeconds(2);

  // Half of the 0.5 box above the floor top at 0 gives 0.25.
  EXPECT_NEAR(pieces[0]->transform().Position().y, 0.25f, 0.03f);
  EXPECT_NEAR(root.transform().Position().y, 3, 1e-4f);
  auto left = P::CastRay(E::Ray({-1, 5, 0}, {0, -1, 0}));
  ASSERT_TRUE(left);
  EXPECT_EQ(left->rigidbody(), &own);
  EXPECT_NEAR(left->point.y, 0.5f, 0.05f);
  auto right = P::CastRay(E::Ray({1, 5, 0}, {0, -1, 0}));
  ASSERT_TRUE(right);
  EXPECT_EQ(right->rigidbody(), &body);
  // The right piece is still at the root's height, so its top is 3 + 0.25 = 3.25.
  EXPECT_NEAR(right->point.y, 3.25f, 0.01f);
}

TEST(RunTimeBodyTest, AChildStillUnderItsParentMovesWithItsOwnBodyOnceItHasOne) {
  TestGame harness;
  auto& root = SceneObject::Create("Merged");
  root.transform().SetPosition({0, 3, 0});
  auto& body = root.Add<P::RigidBody>();
  body.SetKinematic(true);
  auto& piece = SceneObject::Create("Piece", &root.transform());
  piece.Add<P::BoxCollider>();
  harness.StepFrames(2);
  auto& own = piece.Add<P::RigidBody>();
  // Without gravity, 1 unit per second for one second leaves x at 1.
  own.SetUsesGravity(false);
  own.SetVelocity({1, 0, 0});
  harness.StepSeconds(1);
  EXPECT_EQ(piece.Get<P::Collider>()->Body(), &own);
  EXPECT_NEAR(piece.transform().Position().x, 1, 0.05f);
  EXPECT_NEAR(root.transform().Position().x, 0, 1e-4f);
  // The bounds come from the collider, so this catches a shape left behind while the transform
  // moves on.
  auto bounds = piece.Get<P::Collider>()->WorldBounds();
  EXPECT_NEAR(bounds.center.x, piece.transform().Position().x, 1e-3f);
}

}  // namespace
}  // namespace Vessik::Testing
