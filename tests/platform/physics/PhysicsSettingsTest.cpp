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

TEST_F(PhysicsSettingsTest, WithoutSettingsTheBuiltInLayersAreNamedAndEverythingCollides) {
  EXPECT_EQ(P::LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(P::LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(P::LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(P::LayerMask::NameToLayer("Toys"), -1);
  EXPECT_EQ(P::LayerMask::NameToLayer(""), -1);
  EXPECT_FALSE(P::GetIgnoreLayerCollision(7, 31));
}

TEST_F(PhysicsSettingsTest, AppliesLayerNamesIgnoredPairsAndGravity) {
  game().Assets().Add<P::PhysicsSettings>("PhysicsSettings", nlohmann::json::parse(R"({
    "layers": ["Default", "", "", "", "", "", "Toys", "Drag"],
    "ignoredCollisions": [["Drag", "Toys"], ["Drag", "Drag"]],
    "gravity": [0, -20, 0]
  })"));
  EXPECT_EQ(P::LayerMask::NameToLayer("Toys"), 6);
  EXPECT_EQ(P::LayerMask::LayerToName(7), "Drag");
  EXPECT_EQ(P::LayerMask::GetMask({"Toys", "Drag"}), (1 << 6) | (1 << 7));
  EXPECT_TRUE(P::GetIgnoreLayerCollision(6, 7));
  EXPECT_TRUE(P::GetIgnoreLayerCollision(7, 7));
  EXPECT_FALSE(P::GetIgnoreLayerCollision(6, 6));
  EXPECT_EQ(P::gravity(), glm::vec3(0, -20, 0));
}

TEST_F(PhysicsSettingsTest, BadEntriesAreLoggedAndSkipped) {
  game().Assets().Add<P::PhysicsSettings>("PhysicsSettings", nlohmann::json::parse(R"({
    "layers": ["Default", "Toys"],
    "ignoredCollisions": [["Toys", "Nowhere"], ["Toys"], ["Toys", "Default"]],
    "gravity": [1, 2]
  })"));
  EXPECT_EQ(harness.logs().Count(E::LogLevel::Error, "ignored collision"), 2);
  EXPECT_TRUE(P::GetIgnoreLayerCollision(0, 1));
  EXPECT_TRUE(harness.logs().Contains(E::LogLevel::Error, "gravity"));
  EXPECT_EQ(P::gravity(), glm::vec3(0, -9.81f, 0));
  EXPECT_EQ(P::LayerMask::GetMask({"Toys", "Nowhere"}), 1 << 1);
  EXPECT_TRUE(harness.logs().Contains(E::LogLevel::Error, "Nowhere"));
}

TEST(CollisionLayersTest, KeepsAtMostThirtyTwoNamesAndRejectsLayersOutsideTheRange) {
  TestGame harness;
  P::CollisionLayers layers;
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) names.push_back("L" + std::to_string(i));
  layers.SetNames(names);
  EXPECT_EQ(layers.NameToLayer("L31"), 31);
  EXPECT_EQ(layers.NameToLayer("L32"), -1);
  EXPECT_EQ(layers.LayerToName(40), "");
  long version = layers.Version();
  layers.IgnoreCollision(3, 40);
  EXPECT_EQ(layers.Version(), version);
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
    EXPECT_GE(P::LayerMask::NameToLayer(name), 0) << name;
  }
  int drag = P::LayerMask::NameToLayer("Drag");
  int toys = P::LayerMask::NameToLayer("Toys");
  EXPECT_TRUE(P::GetIgnoreLayerCollision(drag, toys));
  EXPECT_TRUE(P::GetIgnoreLayerCollision(P::LayerMask::NameToLayer("OpponentDrag"), P::LayerMask::NameToLayer("Grabbed")));
  EXPECT_FALSE(P::GetIgnoreLayerCollision(toys, P::LayerMask::NameToLayer("Grabbed")));
  EXPECT_FALSE(harness.logs().Contains(E::LogLevel::Error, "PhysicsSettings"));
}

}  // namespace
}  // namespace Vessik::Testing
