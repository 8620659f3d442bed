#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Game.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

class Chest : public DataAsset {
 public:
  int target = 10;
  void ReadFields(AssetFields& fields) override { fields("target", target); }
};

class Amount : public DataAsset {
 public:
  int maxAmount = 0;
  float scale = 1;
  std::string label;
  std::vector<int> steps;
  ObjectRef<Chest> linkedChest;
  int enabledTimes = 0;
  int chestTargetAtEnable = -1;
  void ReadFields(AssetFields& fields) override {
    fields("maxAmount", maxAmount)("scale", scale)("label", label)("steps", steps)("linkedChest", linkedChest);
  }
  void OnEnabled() override {
    ++enabledTimes;
    chestTargetAtEnable = linkedChest ? linkedChest->target : -1;
  }
};

void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

class DataAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write(assets / "common/economy/Gold.json",
          R"({"type": "Amount", "maxAmount": 1000, "scale": 2.5, "label": "gold", "steps": [1, 2], "linkedChest": "PiggyBank"})");
    Write(assets / "common/PiggyBank.json", R"({"type": "Chest", "target": 500})");
    Write(assets / "quorrel/Gold.json", R"({"maxAmount": 5000})");
    Write(assets / "quorrel/Bad.json", R"({"type": "Amount", "maxAmount": "many", "colour": 3})");
    Write(assets / "common/Broken.json", R"({"type": )");
  }
  void TearDown() override { std::filesystem::remove_all(assets); }

  std::unique_ptr<Testing::TestGame> Start(const std::string& edition) {
    Testing::TestGameOptions options;
    options.edition = edition;
    options.assetsFolder = assets;
    options.registerAssetTypes = [](AssetDatabase& db) {
      db.RegisterType<Amount>("Amount");
      db.RegisterType<Chest>("Chest");
    };
    auto harness = std::make_unique<Testing::TestGame>(options);
    harness->game().LoadAssets();
    return harness;
  }

  std::filesystem::path assets = Testing::MakeTempFolder("vessik-assets");
};

TEST_F(DataAssetTest, AuthoredValuesAreReadByFieldNameWithReferencesByAssetName) {
  auto harness = Start("tavolin");
  auto& gold = harness->game().Assets().Get<Amount>("Gold");
  EXPECT_EQ(gold.maxAmount, 1000);
  EXPECT_FLOAT_EQ(gold.scale, 2.5f);
  EXPECT_EQ(gold.label, "gold");
  EXPECT_EQ(gold.steps, (std::vector<int>{1, 2}));
  EXPECT_EQ(gold.linkedChest.Get(), harness->game().Assets().Find<Chest>("PiggyBank"));
  // Every asset has read its fields before any is enabled.
  EXPECT_EQ(gold.chestTargetAtEnable, 500);
  EXPECT_EQ(gold.enabledTimes, 1);
}

TEST_F(DataAssetTest, EditionFileOverridesTheCommonOneKeyByKey) {
  auto harness = Start("quorrel");
  auto& gold = harness->game().Assets().Get<Amount>("Gold");
  EXPECT_EQ(gold.maxAmount, 5000);
  EXPECT_EQ(gold.label, "gold");
}

TEST_F(DataAssetTest, BadValuesAndFilesAreLoggedAndLeaveTheDefaults) {
  auto harness = Start("quorrel");
  auto& bad = harness->game().Assets().Get<Amount>("Bad");
  EXPECT_EQ(bad.maxAmount, 0);
  auto& logs = harness->logs();
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "field 'maxAmount' has a value of the wrong kind"));
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "'colour' is not a field of its type"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "is not a JSON object"));
  EXPECT_EQ(harness->game().Assets().Find<Amount>("Broken"), nullptr);
}

TEST_F(DataAssetTest, AssetAddedInCodeIsReadAndEnabledAtOnce) {
  Testing::TestGame harness;
  auto& chest = harness.game().Assets().Add<Chest>("StarChest", {{"target", 30}});
  EXPECT_EQ(chest.Name(), "StarChest");
  EXPECT_EQ(chest.target, 30);
}

}  // namespace
}  // namespace Vessik::Engine
