// The popups scene holds no key twice, and one popup for each key a level
// opens, so no road of a level finds none.
#include <gtest/gtest.h>

#include <map>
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
  for (const auto& controller : manager->popupControllers) {
    if (controller && controller->Popup()) ++popups[controller->Popup()->Name()];
  }
  for (auto* key : harness.game().Assets().FindAll<UI::Popup>()) EXPECT_LE(popups[key->Name()], 1) << key->Name();
  for (const char* key : {"PausePopup", "SecondThoughtPopup", "TimeIsUpPopup", "OutOfBoxPopup", "FailedPopup",
                          "PowerUpChoicePopupInGame", "PowerUpChoicePopupPreGame", "BuyHintPowerUpPopup",
                          "BuyFreezeTimePowerUpPopup", "BuyMagnetPowerUpPopup", "BuyExtraTimePowerUpPopup", "ShopPopup",
                          "LifePopupExtended"}) {
    EXPECT_EQ(popups[key], 1) << key;
  }
}

}  // namespace
}  // namespace Vessik::Scenes
