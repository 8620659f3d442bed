/*
 * Collider shapes are checked for their world bounds, for the body they belong to and for being
 * hit by a ray. Fields are set after the collider is added and objects are moved freely, yet no
 * frame is stepped anywhere, so bounds, body lookup and ray casts have to follow the current
 * fields, transforms and parents on their own.
 */
#include "platform/physics/Collider.h"

#include <gtest/gtest.h>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "PhysicsTestKit.h"

namespace Vessik::Testing {
namespace {

using E::SceneObject;

class ColliderTest : public ::testing::Test {
 protected:
  // An object at (1, 2, 3), scaled (2, 1, 1).
  SceneObject& Placed() {
    auto& object = SceneObject::Create("Shape");
    object.transform().SetPosition({1, 2, 3});
    object.transform().SetLocalScale({2, 1, 1});
    return object;
  }

  static void ExpectBounds(const E::Bounds& bounds, glm::vec3 center, glm::vec3 size) {
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(bounds.center[axis], center[axis], 1e-4f) << "axis " << axis;
      EXPECT_NEAR(bounds.size[axis], size[axis], 1e-4f) << "axis " << axis;
    }
  }

  TestGame harness;
};

TEST_F(ColliderTest, BoundsCoverEachShapeInWorldSpace) {
  auto& box = Placed().Add<P::BoxCollider>();
  box.center = {0.5f, 0, 0};
  box.size = {1, 2, 3};
  // The local centre is scaled before it is moved: 0.5 * 2 + 1 = 2 on x. The width 1 doubles to 2,
  // and y and z keep their size.
  ExpectBounds(box.WorldBounds(), {2, 2, 3}, {2, 2, 3});

  auto& sphere = Placed().Add<P::SphereCollider>();
  sphere.radius = 0.5f;
  ExpectBounds(sphere.WorldBounds(), {1, 2, 3}, {2, 2, 2});  // the radius follows the largest axis

  auto& capsule = Placed().Add<P::CapsuleCollider>();
  capsule.radius = 0.25f;
  capsule.height = 2;
  capsule.direction = 2;
  // Direction 2 lays the capsule along z. Its radius takes the larger scale across it, 0.25 * 2 =
  // 0.5, so it is 1 wide; its height 2 follows the z scale of 1.
  ExpectBounds(capsule.WorldBounds(), {1, 2, 3}, {1, 1, 2});

  auto& mesh = Placed().Add<P::MeshCollider>();
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  // The points span 0 to 1, so x covers 1 to 3 after scaling and moving, while y covers 2 to 3 and
  // z 3 to 4.
  ExpectBounds(mesh.WorldBounds(), {2, 2.5f, 3.5f}, {2, 1, 1});
}

TEST_F(ColliderTest, BoundsTurnWithTheObject) {
  auto& box = Placed().Add<P::BoxCollider>();
  box.size = {1, 2, 3};
  box.transform().SetAngles({0, 90, 0});
  // Scale comes before rotation: the box is 2 by 2 by 3, and a quarter turn about y swaps its x
  // and z extents.
  ExpectBounds(box.WorldBounds(), {1, 2, 3}, {3, 2, 2});
}

TEST_F(ColliderTest, AttachedRigidbodyIsTheNearestEnabledOneAbove) {
  auto& root = SceneObject::Create("Root");
  auto& rootBody = root.Add<P::RigidBody>();
  auto& middle = SceneObject::Create("Middle", &root.transform());
  auto& leaf = SceneObject::Create("Leaf", &middle.transform());
  auto& collider = leaf.Add<P::SphereCollider>();
  // The middle object has no body yet, so the search goes on past it to the root.
  EXPECT_EQ(collider.Body(), &rootBody);

  auto& middleBody = middle.Add<P::RigidBody>();
  EXPECT_EQ(collider.Body(), &middleBody);
  middleBody.SetEnabled(false);
  EXPECT_EQ(collider.Body(), &rootBody);
  leaf.transform().SetParent(nullptr);
  EXPECT_EQ(collider.Body(), nullptr);
}

TEST_F(ColliderTest, EveryShapeCanBeHitByARay) {
  auto add = [](SceneObject& object, int kind) -> P::Collider& {
    switch (kind) {
      case 0: return object.Add<P::BoxCollider>();
      case 1: return object.Add<P::SphereCollider>();
      case 2: return object.Add<P::CapsuleCollider>();
      default: {
        auto& mesh = object.Add<P::MeshCollider>();
        // Three points lie at z = -0.5 around the axis of the ray, so the mesh shows its front
        // face at the same depth as the default shapes.
        mesh.SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0, 0.5f, -0.5f}, {0, 0, 0.5f}});
        return mesh;
      }
    }
  };
  for (int kind = 0; kind < 4; ++kind) {
    auto& object = SceneObject::Create("Kind" + std::to_string(kind));
    // Shapes stand 3 apart, so the ray at x = 3 * kind meets this one and none of those left from
    // earlier rounds.
    object.transform().SetPosition({3.0f * kind, 0, 0});
    add(object, kind);
    auto hit = P::CastRay(E::Ray({3.0f * kind, 0, -10}, {0, 0, 1}));
    ASSERT_TRUE(hit) << "kind " << kind;
    EXPECT_EQ(hit->Owner().Name(), object.Name());
    EXPECT_NEAR(hit->point.z, -0.5f, 0.05f) << "kind " << kind;
  }
}

TEST_F(ColliderTest, MeshColliderWithoutPointsCollidesWithNothing) {
  SceneObject::Create("Empty").Add<P::MeshCollider>();
  // The ray passes through the origin, where the object was left, so a miss comes from the missing
  // vertices.
  EXPECT_FALSE(P::CastRay(E::Ray({0, 0, -10}, {0, 0, 1})));
}

}  // namespace
}  // namespace Vessik::Testing
