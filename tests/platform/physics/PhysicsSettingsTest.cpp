/*
 * Layer names, ignored pairs and gravity are read from a JSON asset called PhysicsSettings, and
 * these tests check what applies with it, without it and with bad entries in it. The asset is
 * added to a running test game and the results are read back through LayerMask and the physics
 * functions, with no frame stepped in between. One test uses CollisionLayers directly, and the
 * last one starts the game to check the settings it comes with.
 */
#include "platform/physics/PhysicsSettings.h"

#include <gtest/gtest.h>

#include "platform/physics/CollisionLayers.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "PhysicsTestKit.h"

namespace Vessik::Testing {
namespace {

class PhysicsSettingsTest : public ::testing::Test {
 protected:
  E::Game& game() { return harness.game(); }
  TestGame harness;
};

TEST_F(PhysicsSettingsTest, WithoutSettingsOnlyTheDefaultLayerIsNamedAndEverythingCollides) {
  EXPECT_EQ(P::LayerMask::LayerNamed("Default"), 0);
  EXPECT_EQ(P::LayerMask::NameOfLayer(1), "");
  // An unknown name gives -1, so a caller has to test the result before shifting by it to build a
  // mask.
  EXPECT_EQ(P::LayerMask::LayerNamed("Toys"), -1);
  EXPECT_EQ(P::LayerMask::LayerNamed(""), -1);
  EXPECT_FALSE(P::IsLayerPairIgnored(7, 31));
}

TEST_F(PhysicsSettingsTest, AppliesLayerNamesIgnoredPairsAndGravity) {
  game().Assets().Add<P::PhysicsSettings>("PhysicsSettings", nlohmann::json::parse(R"({
    "layers": ["Default", "Toys", "Drag"],
    "ignoredCollisions": [["Drag", "Toys"], ["Drag", "Drag"]],
    "gravity": [0, -20, 0]
  })"));
  // A name's place in the array is its layer number: Default 0, Toys 1, Drag 2. The mask of Toys
  // and Drag is therefore 2 | 4 = 6.
  EXPECT_EQ(P::LayerMask::LayerNamed("Toys"), 1);
  EXPECT_EQ(P::LayerMask::NameOfLayer(2), "Drag");
  EXPECT_EQ(P::LayerMask::Of({"Toys", "Drag"}), (1 << 1) | (1 << 2));
  // The asset lists Drag before Toys, yet the pair is found as (1, 2): order within a pair does
  // not matter. A layer can also ignore itself, as Drag does.
  EXPECT_TRUE(P::IsLayerPairIgnored(1, 2));
  EXPECT_TRUE(P::IsLayerPairIgnored(2, 2));
  EXPECT_FALSE(P::IsLayerPairIgnored(1, 1));
  EXPECT_EQ(P::Gravity(), glm::vec3(0, -20, 0));
}

TEST_F(PhysicsSettingsTest, BadEntriesAreLoggedAndSkipped) {
  game().Assets().Add<P::PhysicsSettings>("PhysicsSettings", nlohmann::json::parse(R"({
    "layers": ["Default", "Toys"],
    "ignoredCollisions": [["Toys", "Nowhere"], ["Toys"], ["Toys", "Default"]],
    "gravity": [1, 2]
  })"));
  // The unknown layer and the pair with a single name are the two errors. The valid pair after
  // them is still applied.
  EXPECT_EQ(harness.logs().Count(E::LogLevel::Error, "ignored collision"), 2);
  EXPECT_TRUE(P::IsLayerPairIgnored(0, 1));
  EXPECT_TRUE(harness.logs().Contains(E::LogLevel::Error, "gravity"));
  // Two numbers do not make a gravity, so the entry is dropped whole and the default stays, not a
  // mix of both.
  EXPECT_EQ(P::Gravity(), glm::vec3(0, -9.81f, 0));
  // An unknown name adds no bit and is logged, while the known ones still count.
  EXPECT_EQ(P::LayerMask::Of({"Toys", "Nowhere"}), 1 << 1);
  EXPECT_TRUE(harness.logs().Contains(E::LogLevel::Error, "Nowhere"));
}

TEST(CollisionLayersTest, KeepsAtMostThirtyTwoNamesAndRejectsLayersOutsideTheRange) {
  TestGame harness;
  P::CollisionLayers layers;
  std::vector<std::string> names;
  // Forty names are offered for 32 layers, one per bit of an int mask, so L31 is the last one
  // kept.
  for (int i = 0; i < 40; ++i) names.push_back("L" + std::to_string(i));
  layers.SetNames(names);
  EXPECT_EQ(layers.LayerNamed("L31"), 31);
  EXPECT_EQ(layers.LayerNamed("L32"), -1);
  EXPECT_EQ(layers.NameOfLayer(40), "");
  // Noted before the refused call, to show that a refusal does not count as a change of the
  // layers.
  long version = layers.Version();
  layers.IgnoreCollision(3, 40);
  EXPECT_EQ(layers.Version(), version);
  // A pair with a layer out of range reads as not colliding, although nothing was stored for it.
  EXPECT_FALSE(layers.Collide(3, 40));
  EXPECT_EQ(harness.logs().Count(E::LogLevel::Error), 2);
}

}  // namespace
}  // namespace Vessik::Testing

namespace Vessik::Testing {
namespace {

TEST(AuthoredPhysicsSettingsTest, NameTheBoardLayersAndKeepTheDragPlanesOutOfContacts) {
  TestGameOptions options;
  options.startGame = true;
  TestGame harness(options);
  for (const char* name : {"Toys", "Drag", "Grabbed", "OpponentToys", "OpponentDrag", "IgnoreShredderCollider", "ShowcaseToy"}) {
    // The names have to exist, but their numbers are left open, so layers can be reordered in the
    // asset without breaking this test.
    EXPECT_GE(P::LayerMask::LayerNamed(name), 0) << name;
  }
  int drag = P::LayerMask::LayerNamed("Drag");
  int toys = P::LayerMask::LayerNamed("Toys");
  EXPECT_TRUE(P::IsLayerPairIgnored(drag, toys));
  EXPECT_TRUE(P::IsLayerPairIgnored(P::LayerMask::LayerNamed("OpponentDrag"), P::LayerMask::LayerNamed("Grabbed")));
  EXPECT_FALSE(P::IsLayerPairIgnored(toys, P::LayerMask::LayerNamed("Grabbed")));
  EXPECT_FALSE(harness.logs().Contains(E::LogLevel::Error, "PhysicsSettings"));
}

}  // namespace
}  // namespace Vessik::Testing
