// The popups scene holds no key twice, and one popup for each key a level
// opens, so no road of a level finds none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "scenes/GameSetup.h"
#include "scenes/SceneBuilders.h"
#include "support/TestGame.h"
#include "ui/PopupManager.h"

namespace Vessik::Scenes {
namespace {

TEST(PopupsSceneTest, NoKeyHasTwoPopupsAndEveryPopupOfALevelIsThere) {
  Testing::TestGame harness;
  harness.game().LoadAssets();
  harness.game().Scenes().SetTable(SceneTable());
  harness.game().Scenes().Load(ScenePath("popups_Tavolin_v2"));
  harness.StepFrames(1);
  auto* manager = UI::PopupManager::Instance();
  ASSERT_NE(manager, nullptr);
  std::map<std::string, int> popups;
  // An entry may be null or hold no popup yet, so both are checked before the name is read.
  for (const auto& controller : manager->popupControllers) {
    if (controller && controller->Popup()) ++popups[controller->Popup()->Name()];
  }
  // This loop forbids doubles only: a key without a popup reads as 0 from the map and passes. The
  // list below then demands exactly one popup for each key a level opens.
  for (auto* key : harness.game().Assets().FindAll<UI::Popup>()) EXPECT_LE(popups[key->Name()], 1) << key->Name();
  for (const char* key : {"PausePopup", "SecondThoughtPopup", "TimeIsUpPopup", "OutOfBoxPopup", "FailedPopup",
                          "PowerUpChoicePopupInGame", "PowerUpChoicePopupPreGame", "BuyHintPowerUpPopup",
                          "BuyFreezeTimePowerUpPopup", "BuyMagnetPowerUpPopup", "BuyExtraTimePowerUpPopup", "ShopPopup",
                          "LifePopupExtended"}) {
    EXPECT_EQ(popups[key], 1) << key;
  }
}

TEST(PopupsSceneTest, APopupOverriddenWithTheWrongTypeIsAnErrorNamingItAndTheOthersAreBuilt) {
  // The test works on its own copy of the assets, because it overwrites a file that the other
  // tests and the game read.
  auto assets = Testing::MakeTempFolder("vessik-assets");
  std::filesystem::copy(VESSIK_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
  // The JSON is well formed and only its type is wrong for a popup. The temporary stream closes at
  // the end of this statement, so the override is written out before LoadAssets runs.
  std::ofstream(assets / "tavolin/PausePopup.json") << R"({"type": "VideoGoldAmounts"})";
  Testing::TestGameOptions options;
  options.assetsFolder = assets;
  Testing::TestGame harness(options);
  harness.game().LoadAssets();
  harness.game().Scenes().SetTable(SceneTable());
  harness.game().Scenes().Load(ScenePath("popups_Tavolin_v2"));
  harness.StepFrames(1);

  // Exactly one error may name the popup. The checks below show that the failure stays with that
  // key: it has no popup, while others of the same scene are still built.
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Error, "the popup PausePopup"), 1);
  auto* manager = UI::PopupManager::Instance();
  ASSERT_NE(manager, nullptr);
  std::set<std::string> popups;
  for (const auto& controller : manager->popupControllers) {
    if (controller && controller->Popup()) popups.insert(controller->Popup()->Name());
  }
  EXPECT_FALSE(popups.contains("PausePopup"));
  for (const char* key : {"SecondThoughtPopup", "OutOfBoxPopup", "TimeIsUpPopup", "FailedPopup", "ClaimStarPopup"}) {
    EXPECT_TRUE(popups.contains(key)) << key;
  }
  std::filesystem::remove_all(assets);
}

}  // namespace
}  // namespace Vessik::Scenes
