/*
 * Makes the time's-up popup, with its offers of time and gold, and the failed popup, with replay
 * and home. In both, the buttons call controller components placed on the popup's own object. In
 * the first, one shop component takes every offer, and a separate component holds what the coin
 * animation needs. In the second, a replay controller stands in front of a PauseMenu, which also
 * serves the way home.
 */
#include "scenes/RescuePopups.h"

#include "economy/Costs.h"
#include "economy/Resource.h"
#include "economy/UnlimitedLives.h"
#include "economy/WatchedRewardedAdsForAdditionalTimeLog.h"
#include "economy/WatchedRewardedAdsLog.h"
#include "foundation/SaveDataLogger.h"
#include "foundation/Settings.h"
#include "level/LevelProgress.h"
#include "platform/engine/Game.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "scenes/SceneAssets.h"
#include "ui/FailedReplayButtonController.h"
#include "ui/PopupGoldAnimationController.h"
#include "ui/PauseMenu.h"
#include "ui/TimeIsUpPopupButtonController.h"
#include "ui/TimeIsUpShopController.h"
#include "ui/VideoGoldAmounts.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
constexpr glm::vec2 OfferSize{460, 140};


// Stands in the unnamed namespace, so it does not clash with the helper of the same name in
// PopupsScene.cpp. The circle is made inactive and given to the shop component, which can switch
// it.
Engine::SceneObject& LoadingCircle(Interface& ui, RectTransform& parent, const std::string& name) {
  auto& circle = ui.Image(name + "LoadingCircle", parent, {160, 160}, {0, 0}, Engine::Color::White());
  Interface::Draw(circle, "spinner");
  circle.Owner().SetActive(false);
  return circle.Owner();
}

// Its close button gives up: the countdown's negative action opens the fail popup.
void TimeIsUpPopup(Interface& ui, UI::PopupManager& manager) {
  auto& popup = ui.Popup("TimeIsUpPopup", Asset<UI::Popup>("TimeIsUpPopup"), "Time's up!", manager);
  popup.negativeButton->OnClick().AddSceneListener(popup, [](auto& on) { on.Close(); });
  RectTransform& panel = *popup.panel;
  auto& shop = popup.Owner().Add<UI::TimeIsUpShopController>();
  shop.loadingCircle = &LoadingCircle(ui, panel, "TimeIsUpPopup");
  shop.rewardedAdsLog = &Asset<Economy::WatchedRewardedAdsLog>("WatchedRewardedAdsLog");
  shop.rewardedAdsForAdditionalTimeLog =
      &Asset<Economy::WatchedRewardedAdsForAdditionalTimeLog>("WatchedRewardedAdsForAdditionalTimeLog");
  shop.gold = &Asset<Economy::Resource>("Gold");
  shop.costs = &Asset<Economy::Costs>("Costs");

  auto& buy = ui.Button("TimeIsUpPopupBuyTime", panel, OfferSize, {0, 60},
                        "+60 s for " + Interface::Gold(Asset<Economy::Costs>("Costs").ExtraOneMinuteCost()));
  buy.OnClick().AddSceneListener(shop, [](auto& on) { on.BuySixtySeconds(); });
  // The gate sits on the buy button's own object and copies the gold and costs references from the
  // shop, so the shop's fields have to be set before this.
  auto& gate = buy.Owner().Add<UI::TimeIsUpPopupButtonController>();
  gate.gold = shop.gold;
  gate.costs = shop.costs;
  shop.buySixtySecondsButton = &buy;

  // Has the same place as the buy button above, so the two are alternatives and only one should be
  // on show. The shop gets a reference to both; neither is hidden here.
  auto& time = ui.Button("TimeIsUpPopupWatchForTime", panel, OfferSize, {0, 60}, "+60 s for a video");
  time.OnClick().AddSceneListener(shop, [](auto& on) { on.WatchAdEarnSixtySecButton(); });
  shop.watchAdEarnSixtySecButton = &time;

  auto& coins = popup.Owner().Add<UI::Animations::PopupGoldAnimationController>();
  coins.animationParent = &panel;
  auto& counter = ui.Image("TimeIsUpPopupGoldIcon", panel, {90, 90}, {-330, 400}, Engine::Color::White());
  Interface::Draw(counter, "icon_gold");
  // The gold icon on the panel marks where the coins are headed, while the inactive coin below is
  // the object to be copied.
  coins.targetRect = counter.Rectangle();
  auto& coin = ui.Image("TimeIsUpPopupCoin", panel, {60, 60}, {}, Engine::Color::White());
  Interface::Draw(coin, "icon_gold");
  coin.takesPointer = false;
  coin.Owner().SetActive(false);  // a template
  coins.animationPrefab = &coin.Owner();
  // Uses the audio source that the popup's object already carries; this builder adds none.
  coins.audioSource = popup.Owner().Get<Engine::Audio::AudioSource>();
  coins.audioClip = &Asset<Engine::Audio::AudioClip>("CoinSound");
  coins.settings = &Asset<Core::Settings>("Settings");

  // The caption and the listener share this one value, captured by copy because the local ends
  // with this function.
  std::int32_t amount = Asset<UI::VideoGoldAmounts>("VideoGoldAmounts").timeIsUpPopup;
  auto& gold = ui.Button("TimeIsUpPopupWatchForGold", panel, OfferSize, {0, -100}, "+" + Interface::Gold(amount) + " for a video");
  gold.OnClick().AddSceneListener(shop, [amount](auto& on) { on.ShowRewardedAdToAddGold(amount); });
  shop.watchAdEarnTenGoldButton = &gold;
}

// The fail popup carries a pause menu whose own popup it is: replay and home.
void FailedPopup(Interface& ui, UI::PopupManager& manager) {
  auto& popup = ui.Popup("FailedPopup", Asset<UI::Popup>("FailedPopup"), "Level failed", manager);
  auto& menu = popup.Owner().Add<UI::PauseMenu>();
  menu.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  menu.pausePopup = &Asset<UI::Popup>("PausePopup");
  menu.saveDataLogger = &Asset<Core::SaveDataLogger>("SaveDataLogger");
  // Replay costs a life, so its button goes to this controller, which knows the lives, the
  // unlimited lives and the popup for getting more, and holds the menu as well. Home needs none of
  // that and calls the menu directly.
  auto& replay = popup.Owner().Add<UI::FailedReplayButtonController>();
  replay.life = &Asset<Economy::Resource>("Lives");
  replay.pauseMenu = &menu;
  replay.lifePopupExtended = &Asset<UI::Popup>("LifePopupExtended");
  replay.popupController = &popup;
  replay.unlimitedLives = &Asset<Economy::UnlimitedLives>("UnlimitedLives");
  auto& again = ui.Button("FailedPopupReplay", *popup.panel, OfferSize, {0, 40}, "Replay for " + Interface::Lives(1));
  again.OnClick().AddSceneListener(replay, [](auto& on) { on.ReplayButtonClick(); });
  auto& home = ui.Button("FailedPopupHome", *popup.panel, OfferSize, {0, -120}, "Home");
  home.OnClick().AddSceneListener(menu, [](auto& on) { on.MainMenu(); });
  // Closing the failed popup does the same as its home button, as there is no level to go back to.
  popup.negativeButton->OnClick().AddSceneListener(menu, [](auto& on) { on.MainMenu(); });
}
}  // namespace

void BuildRescuePopups(Interface& ui, UI::PopupManager& manager) {
  TimeIsUpPopup(ui, manager);
  FailedPopup(ui, manager);
}

}  // namespace Vessik::Scenes
