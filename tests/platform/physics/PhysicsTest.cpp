/*
 * Ray casts and layer pairs are checked against a short row of boxes. A ray from the origin runs
 * along the row, and mask, maximum distance and the trigger flag narrow what it may hit. No frame
 * is stepped, so a query has to see objects just made, moved, disabled or destroyed by itself.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

namespace Vessik::Testing {
namespace {

using E::SceneObject;
using E::Ray;

// Three boxes on the +x axis at 2, 4 and 6, on layers 8, 9 and 10.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    // The boxes are 1 wide, so the ray meets their near faces at 1.5, 3.5 and 5.5; the distances
    // in the tests follow from these.
    for (int i = 0; i < 3; ++i) MakeBox("Box" + std::to_string(8 + i), {2.0f * (i + 1), 0, 0}, {1, 1, 1}).SetLayer(8 + i);
  }

  // Sets one bit per layer: {9, 10} gives 512 + 1024 = 1536.
  static int Mask(std::initializer_list<int> layers) {
    int mask = 0;
    for (int layer : layers) mask |= 1 << layer;
    return mask;
  }

  TestGame harness;
  Ray along{{0, 0, 0}, {1, 0, 0}};
};

TEST_F(PhysicsTest, RaycastHitsOnlyTheLayersOfItsMask) {
  auto nearest = P::CastRay(along, P::Infinity, Mask({9, 10}));
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->Owner().Name(), "Box9");
  // Box8 is nearer but outside the mask. Box9 is centred at 4, so its near face is at 3.5, and its
  // normal points back at the ray.
  EXPECT_NEAR(nearest->distance, 3.5f, 1e-4f);
  EXPECT_NEAR(nearest->point.x, 3.5f, 1e-4f);
  EXPECT_NEAR(nearest->normal.x, -1, 1e-4f);

  auto all = P::CastRayAll(along, P::Infinity, Mask({8, 10}));
  ASSERT_EQ(all.size(), 2u);
  // Hits are expected nearest first.
  EXPECT_EQ(all[0].Owner().Name(), "Box8");
  EXPECT_EQ(all[1].Owner().Name(), "Box10");

  EXPECT_FALSE(P::CastRay(along, P::Infinity, Mask({11})));
  EXPECT_EQ(P::CastRay(along)->Owner().Name(), "Box8");
}

TEST_F(PhysicsTest, RaycastStopsAtItsMaximumDistance) {
  EXPECT_FALSE(P::CastRay(along, 1.4f));
  EXPECT_TRUE(P::CastRay(along, 1.6f));
  // 3.6 reaches the faces at 1.5 and 3.5 but not the one at 5.5.
  EXPECT_EQ(P::CastRayAll(along, 3.6f).size(), 2u);
}

TEST_F(PhysicsTest, DefaultMaskHitsEveryLayer) {
  // Layer 31 is the sign bit of the mask, so a mask holding it can be negative and must not be
  // tested with "greater than zero".
  MakeBox("High", {1, 0, 0}, {0.5f, 0.5f, 0.5f}).SetLayer(31);
  EXPECT_EQ(P::CastRay(along)->Owner().Name(), "High");
  EXPECT_FALSE(P::CastRay(along, P::Infinity, ~(1 << 31) & ~(1 << 8) & ~(1 << 9) & ~(1 << 10)));
}

TEST_F(PhysicsTest, TriggersAreHitUnlessTheQueryIgnoresThem) {
  MakeBox("Zone", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
  EXPECT_EQ(P::CastRay(along)->Owner().Name(), "Zone");
  EXPECT_EQ(P::CastRay(along, P::Infinity, P::AllLayers, false)->Owner().Name(), "Box8");
}

TEST_F(PhysicsTest, RaycastSeesWhatWasJustMadeMovedOrRemoved) {
  auto& late = MakeBox("Late", {1, 0, 0}, {0.5f, 0.5f, 0.5f});
  EXPECT_EQ(P::CastRay(along)->Owner().Name(), "Late");
  late.transform().SetPosition({1, 5, 0});
  EXPECT_EQ(P::CastRay(along)->Owner().Name(), "Box8");
  late.transform().SetPosition({1, 0, 0});
  // The object is back in the ray's path, so the disabled collider alone explains the miss. It is
  // enabled again before Destroy for the same reason.
  late.Get<P::Collider>()->SetEnabled(false);
  EXPECT_EQ(P::CastRay(along)->Owner().Name(), "Box8");
  late.Get<P::Collider>()->SetEnabled(true);
  E::Destroy(late);
  EXPECT_EQ(P::CastRay(along)->Owner().Name(), "Box8");
}

TEST_F(PhysicsTest, IgnoredLayerCollisionReadsBack) {
  EXPECT_FALSE(P::IsLayerPairIgnored(8, 9));
  P::SetLayerPairIgnored(8, 9);
  // Set as (8, 9) and asked as (9, 8): the pair has no order. Leaving out the last argument means
  // ignore.
  EXPECT_TRUE(P::IsLayerPairIgnored(9, 8));
  P::SetLayerPairIgnored(8, 9, false);
  EXPECT_FALSE(P::IsLayerPairIgnored(8, 9));
}

}  // namespace
}  // namespace Vessik::Testing
