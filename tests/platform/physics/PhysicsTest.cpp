#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

namespace Vessik::Testing {
namespace {

using E::GameObject;
using E::Ray;

// Three boxes on the +x axis at 2, 4 and 6, on layers 8, 9 and 10.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    for (int i = 0; i < 3; ++i) MakeBox("Box" + std::to_string(8 + i), {2.0f * (i + 1), 0, 0}, {1, 1, 1}).SetLayer(8 + i);
  }

  static int Mask(std::initializer_list<int> layers) {
    int mask = 0;
    for (int layer : layers) mask |= 1 << layer;
    return mask;
  }

  TestGame harness;
  Ray along{{0, 0, 0}, {1, 0, 0}};
};

TEST_F(PhysicsTest, RaycastHitsOnlyTheLayersOfItsMask) {
  auto nearest = P::Raycast(along, P::Infinity, Mask({9, 10}));
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->gameObject().name(), "Box9");
  EXPECT_NEAR(nearest->distance, 3.5f, 1e-4f);
  EXPECT_NEAR(nearest->point.x, 3.5f, 1e-4f);
  EXPECT_NEAR(nearest->normal.x, -1, 1e-4f);

  auto all = P::RaycastAll(along, P::Infinity, Mask({8, 10}));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].gameObject().name(), "Box8");
  EXPECT_EQ(all[1].gameObject().name(), "Box10");

  EXPECT_FALSE(P::Raycast(along, P::Infinity, Mask({11})));
  EXPECT_EQ(P::Raycast(along)->gameObject().name(), "Box8");
}

TEST_F(PhysicsTest, RaycastStopsAtItsMaximumDistance) {
  EXPECT_FALSE(P::Raycast(along, 1.4f));
  EXPECT_TRUE(P::Raycast(along, 1.6f));
  EXPECT_EQ(P::RaycastAll(along, 3.6f).size(), 2u);
}

TEST_F(PhysicsTest, DefaultMaskLeavesOutTheIgnoreRaycastLayer) {
  MakeBox("Hidden", {1, 0, 0}, {0.5f, 0.5f, 0.5f}).SetLayer(P::IgnoreRaycastLayer);
  EXPECT_EQ(P::Raycast(along)->gameObject().name(), "Box8");
  EXPECT_EQ(P::Raycast(along, P::Infinity, P::AllLayers)->gameObject().name(), "Hidden");
}

TEST_F(PhysicsTest, TriggersAreHitUnlessTheQueryIgnoresThem) {
  MakeBox("Zone", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
  EXPECT_EQ(P::Raycast(along)->gameObject().name(), "Zone");
  EXPECT_EQ(P::Raycast(along, P::Infinity, P::DefaultRaycastLayers, P::QueryTriggerInteraction::Ignore)->gameObject().name(), "Box8");
}

TEST_F(PhysicsTest, RaycastSeesWhatWasJustMadeMovedOrRemoved) {
  auto& late = MakeBox("Late", {1, 0, 0}, {0.5f, 0.5f, 0.5f});
  EXPECT_EQ(P::Raycast(along)->gameObject().name(), "Late");
  late.transform().SetPosition({1, 5, 0});
  EXPECT_EQ(P::Raycast(along)->gameObject().name(), "Box8");
  late.transform().SetPosition({1, 0, 0});
  late.GetComponent<P::Collider>()->SetEnabled(false);
  EXPECT_EQ(P::Raycast(along)->gameObject().name(), "Box8");
  late.GetComponent<P::Collider>()->SetEnabled(true);
  E::Destroy(late);
  EXPECT_EQ(P::Raycast(along)->gameObject().name(), "Box8");
}

TEST_F(PhysicsTest, IgnoredLayerCollisionReadsBack) {
  EXPECT_FALSE(P::GetIgnoreLayerCollision(8, 9));
  P::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(P::GetIgnoreLayerCollision(9, 8));
  P::IgnoreLayerCollision(8, 9, false);
  EXPECT_FALSE(P::GetIgnoreLayerCollision(8, 9));
}

}  // namespace
}  // namespace Vessik::Testing
