/*
 * Fills a scene with popups. BuildPopupSet makes an Interface over the scene and one PopupManager,
 * then runs the builders in turn, some defined here and others in neighbouring headers. A builder
 * joins a popup key, which is a UI::Popup asset found by name, to a widget tree on a panel, adds
 * controller components to the popup's object and points their fields at data assets and at the
 * widgets just made. Button presses reach the controllers through scene listeners. Controllers of
 * different popups meet through shared assets such as Gold and Costs and through popup keys, so
 * the asset names hold the set together.
 */
#include <functional>

#include "economy/Costs.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "economy/WatchedRewardedAdsLog.h"
#include "foundation/SaveDataLogger.h"
#include "foundation/Settings.h"
#include "level/LevelProgress.h"
#include "platform/engine/Game.h"
#include "platform/engine/Guard.h"
#include "platform/ui/ParticleEffect.h"
#include "scenes/Interface.h"
#include "scenes/LivesPopups.h"
#include "scenes/MenuCounters.h"
#include "scenes/OfferPopups.h"
#include "scenes/SceneAssets.h"
#include "scenes/SceneBuilders.h"
#include "scenes/ShopPage.h"
#include "scenes/RescuePopups.h"
#include "scenes/SettingsPopups.h"
#include "scenes/WheelPopup.h"
#include "scenes/WinPopups.h"
#include "ui/BuyPowerUpPopupController.h"
#include "ui/OutOfBoxPopupButtonController.h"
#include "ui/OutOfBoxShopController.h"
#include "ui/OutOfBoxesPopupLayoutController.h"
#include "ui/OutOfBoxesRewardedAdCountDownTimer.h"
#include "ui/OutOfBoxesRewardedAdLog.h"
#include "ui/PauseMenu.h"
#include "ui/PowerUpButtonController.h"
#include "ui/PowerUpChoicePopup.h"
#include "ui/SecondThoughtPopup.h"
#include "ui/VideoGoldAmounts.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
constexpr glm::vec2 BoosterSize{300, 300};
constexpr glm::vec2 ToggleSize{340, 420};
constexpr glm::vec2 PlaySize{420, 150};
// The distance between the positions of the two boosters, which BoosterPopup puts at -190 and 190.
// With toggles 340 wide this leaves a gap of 40, so a wider ToggleSize needs a wider spacing.
constexpr float BoosterSpacing = 380;
constexpr glm::vec2 OfferSize{460, 140};
constexpr Engine::Color ToggleColor{0.99f, 0.8f, 0.3f, 1};


// The manager is given popup keys, not built popups. The keys are assets and need no popup object
// in the scene, so this can run before the builders, which in turn need the manager as an
// argument. A popup that is built later under the same key is the one these fields refer to.
UI::PopupManager& AddPopupManager(Engine::Scene& scene) {
  auto& manager = scene.CreateObject("PopupManager").Add<UI::PopupManager>();
  manager.levelClearPopup = &Asset<UI::Popup>("LevelClearPopup");
  manager.unlockedToysPopup = &Asset<UI::Popup>("UnlockedToysPopup");
  manager.claimStarPopup = &Asset<UI::Popup>("ClaimStarPopup");
  manager.oldClaimStarPopup = &Asset<UI::Popup>("OldClaimStarPopup");
  manager.piggyBankAnimationPopup = &Asset<UI::Popup>("PiggyBankAnimationPopup");
  manager.piggyBankPopup = &Asset<UI::Popup>("PiggyBankPopup");
  manager.powerUpChoicePopup = &Asset<UI::Popup>("PowerUpChoicePopupInGame");
  manager.starChestOpenPopup = &Asset<UI::Popup>("StarChestOpenPopup");
  manager.levelChestOpenPopup = &Asset<UI::Popup>("LevelChestOpenPopup");
  manager.disableTouchPanel = &Asset<UI::Popup>("DisableTouchPanel");
  manager.settings = &Asset<Core::Settings>("Settings");
  auto& confetti = scene.CreateObject("Confetti");
  manager.confetti = &confetti.Add<Engine::Widgets::ParticleEffect>();
  confetti.SetActive(false);  // PlayConfetti switches it on
  return manager;
}

// One booster of the booster popup: its toggle and its power-up button.
// The key of the popup that sells `powerUp`: "Buy" and the power-up's asset name and "Popup".
UI::Popup& BuyPopupKey(const Economy::PowerUp& powerUp) { return Asset<UI::Popup>("Buy" + powerUp.Name() + "Popup"); }

// Returns the controller and hands the toggle's image out through `toggle`, because BoosterPopup
// gives that image to the choice component together with the pressed and unpressed sprites. The
// widgets nest: the button lies in the toggle, and the icon, count, level and buy button lie in
// the button, so the parents have to be made first.
UI::PowerUpButtonController& Booster(Interface& ui, RectTransform& panel, const std::string& name,
                                     Economy::PowerUp& powerUp, float x, bool preGame, Engine::Widgets::Image*& toggle) {
  toggle = &ui.Image(name + "Toggle", panel, ToggleSize, {x, 40}, ToggleColor);
  Interface::Draw(*toggle, "booster_toggle_off");
  auto& button = ui.Button(name, *toggle->Rectangle(), BoosterSize, {0, 20}, "");
  ui.Label(name + "Description", *toggle->Rectangle(), {320, 80}, {0, -172}, powerUp.Description(), 28);
  RectTransform& rect = *RectTransform::Of(button);
  auto& icon = ui.Image(name + "Icon", rect, {200, 200}, {0, 10}, Engine::Color::White());
  icon.sprite = Interface::MakeSprite(powerUp.Sprite(), {200, 200});
  // The picture lies over its button, so it is left out of pointer handling and presses land on
  // the button beneath.
  icon.takesPointer = false;

  auto& controller = rect.Owner().Add<UI::PowerUpButtonController>();
  controller.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  controller.powerUp = &powerUp;
  controller.powerUpIcon = &icon;
  controller.lockedIcon = Interface::MakeSprite("powerup_locked", {200, 200});
  controller.powerUpCountText = &ui.Label(name + "Count", rect, {100, 70}, {110, -110}, "");
  // Under the lock of the locked icon, not over it.
  controller.powerUpLevelText = &ui.Label(name + "Level", rect, {200, 120}, {0, -40}, "", 44);
  auto& buy = ui.Button(name + "Buy", rect, {80, 80}, {-110, -110}, "+");
  // The edition is settled here, while building: the buy button gets one of the two handlers, and
  // the controller is not told which edition it belongs to.
  if (preGame) {
    buy.OnClick().AddSceneListener(controller, [](auto& on) { on.BuyChoicePopupPreGamePowerUp(); });
  } else {
    buy.OnClick().AddSceneListener(controller, [](auto& on) { on.BuyChoicePopupInGamePowerUp(); });
  }
  controller.buyPowerUpButton = &RectTransform::Of(buy)->Owner();
  // The key is derived from the asset name: "MagnetPowerUp" leads to "BuyMagnetPowerUpPopup".
  // BuildPopupSet builds the buy popups from a list of power-up names, so a power-up offered as a
  // booster has to be in that list too, or this key has no popup in the scene.
  controller.buyPowerUpPopup = &BuyPopupKey(powerUp);
  controller.gold = &Asset<Economy::Resource>("Gold");
  controller.preGameBoost = true;
  return controller;
}

// The booster popup before play (from the menu) or between levels; the
// in-level one's play is its positive button, whose action the level
// controller gives.
void BoosterPopup(Interface& ui, UI::PopupManager& manager, bool preGame) {
  // One string serves as asset key, popup name and prefix of the child names. Both editions stand
  // in the same scene, and the prefix keeps their widgets apart, as in
  // "PowerUpChoicePopupPreGameMagnetToggle" and "PowerUpChoicePopupInGameMagnetToggle".
  const std::string name = preGame ? "PowerUpChoicePopupPreGame" : "PowerUpChoicePopupInGame";
  auto& popup = ui.Popup(name, Asset<UI::Popup>(name), "Boosters", manager);
  LevelTitle(popup);
  RectTransform& panel = *popup.panel;
  auto& choice = popup.Owner().Add<UI::PowerUpChoicePopup>();
  choice.extraTimePowerUp = &Asset<Economy::PowerUp>("ExtraTimePowerUp");
  choice.autoMatchPowerUp = &Asset<Economy::PowerUp>("MagnetPowerUp");
  choice.buttonPressedSprite = Interface::MakeSprite("booster_toggle_on", ToggleSize);
  choice.buttonUnpressedSprite = Interface::MakeSprite("booster_toggle_off", ToggleSize);
  choice.popupController = &popup;
  choice.powerupChoicePopupPreGame = &Asset<UI::Popup>("PowerUpChoicePopupPreGame");

  // Both pointers are filled by the Booster calls below through its reference parameter. They may
  // be read only after those calls; until then they are null.
  Engine::Widgets::Image* extraTimeToggle = nullptr;
  Engine::Widgets::Image* magnetToggle = nullptr;
  choice.powerupChoicePopupInGame = &Asset<UI::Popup>("PowerUpChoicePopupInGame");
  // The power-ups are read back from the choice's own fields, which therefore have to be set
  // first. The buttons and the choice component then work on the same assets.
  auto& extraTime = Booster(ui, panel, name + "ExtraTime", *choice.extraTimePowerUp, -BoosterSpacing / 2, preGame, extraTimeToggle);
  auto& magnet = Booster(ui, panel, name + "Magnet", *choice.autoMatchPowerUp, BoosterSpacing / 2, preGame, magnetToggle);
  // The order in powerUpButtons is extra time, then magnet. Both controllers also get the key of
  // the popup they stand in, which differs between the two editions.
  for (auto* booster : {&extraTime, &magnet}) {
    booster->tmpPopup = &Asset<UI::Popup>(name);
    choice.powerUpButtons.emplace_back(*booster);
  }
  // Booster adds the controller to the button's own object, which is why the button can be looked
  // up from the controller's owner. If the controller moved to the toggle's object, this lookup
  // would have to change with it.
  extraTime.Owner().Get<UI::ButtonWithJumpAnimation>()->OnClick().AddSceneListener(
      choice, [](auto& on) { on.ExtraTimePowerUpButton(); });
  magnet.Owner().Get<UI::ButtonWithJumpAnimation>()->OnClick().AddSceneListener(
      choice, [](auto& on) { on.AutoMatchPowerUpButton(); });
  choice.extraTimePowerUpButtonImage = extraTimeToggle;
  choice.autoMatchPowerUpButtonImage = magnetToggle;

  auto& play = ui.Button(name + "Play", panel, PlaySize, {0, -400}, "Play");
  if (preGame) play.OnClick().AddSceneListener(choice, [](auto& on) { on.PreGamePlayButton(); });
  popup.positiveButton = &play;
  // A replay has taken its life by the time the in-level popup opens: play is its only way on.
  if (!preGame) popup.negativeButton->Owner().SetActive(false);
}
// A loading circle over `parent`, hidden until a video is asked for.
Engine::SceneObject& LoadingCircle(Interface& ui, RectTransform& parent, const std::string& name) {
  // The caller gets the scene object and not the image, as the thing to switch is the object's
  // active state. The name prefix tells the circles of different popups apart.
  auto& circle = ui.Image(name + "LoadingCircle", parent, {160, 160}, {0, 0}, Engine::Color::White());
  Interface::Draw(circle, "spinner");
  circle.Owner().SetActive(false);
  return circle.Owner();
}

// The popup that sells a pack of `powerUp` for gold, or gold for a video.
void BuyPowerUpPopup(Interface& ui, UI::PopupManager& manager, Economy::PowerUp& powerUp) {
  // The power-up alone decides the key, and the key's name becomes the prefix of the children, so
  // the four buy popups can share a scene without sharing object names.
  UI::Popup& key = BuyPopupKey(powerUp);
  const std::string name = key.Name();
  auto& popup = ui.Popup(name, key, "Buy", manager);
  RectTransform& panel = *popup.panel;
  auto& buy = popup.Owner().Add<UI::BuyPowerUpPopupController>();
  buy.shopPopup = &Asset<UI::Popup>("ShopPopup");
  buy.powerUp = &powerUp;
  buy.gold = &Asset<Economy::Resource>("Gold");
  buy.rewardedAdsLog = &Asset<Economy::WatchedRewardedAdsLog>("WatchedRewardedAdsLog");
  // The pack: the power-up's picture with its count on a badge.
  auto& icon = ui.Image(name + "Icon", panel, {280, 280}, {0, 190}, Engine::Color::White());
  Interface::Draw(icon, powerUp.Sprite());
  icon.takesPointer = false;
  ui.Label(name + "Description", panel, {760, 90}, {0, -10}, powerUp.Description(), 40);
  auto& badge = ui.Image(name + "CountBadge", *icon.Rectangle(), {120, 120}, {110, -100}, Engine::Color::White());
  Interface::Draw(badge, "badge");
  // The count here and the cost further down are made with empty text and handed to the
  // controller, since nothing in this builder fills them in. The gold for a video is different:
  // its amount is written into the caption right away.
  buy.powerUpCountText = &ui.Label(name + "Count", *badge.Rectangle(), {110, 90}, {0, 2}, "", 56);
  buy.powerUpCountText->color = Engine::Color::White();
  buy.loadingCircle = &LoadingCircle(ui, panel, name);
  // Its price in the buy button: "Buy" and the cost in gold.
  auto& pay = ui.Button(name + "BuyButton", panel, OfferSize, {0, -120}, "Buy");
  RectTransform& payRect = *RectTransform::Of(pay);
  // Moves this text to the left to make room on the same line for the coin at 40 and the cost at
  // 140.
  RectTransform::Of(*pay.notInteractableText)->SetAnchoredPosition({-100, 4});
  auto& coin = ui.Image(name + "CostIcon", payRect, {76, 76}, {40, 4}, Engine::Color::White());
  Interface::Draw(coin, "icon_gold");
  coin.takesPointer = false;
  buy.powerUpCostText = &ui.Label(name + "Cost", payRect, {140, 90}, {140, 4}, "");
  buy.powerUpCostText->color = Engine::Color::White();
  pay.OnClick().AddSceneListener(buy, [](auto& on) { on.BuyPowerUp(); });
  popup.positiveButton = &pay;
  // Read once, while building. The caption and the listener use this same number, so the gold
  // promised on the button is the gold asked for when it is pressed. The listener has to capture
  // it by value, because the local is gone by the time of a press.
  std::int32_t amount = Asset<UI::VideoGoldAmounts>("VideoGoldAmounts").buyPowerUpPopup;
  auto& video = ui.Button(name + "VideoButton", panel, OfferSize, {0, -280}, "+" + Interface::Gold(amount) + " for a video");
  video.OnClick().AddSceneListener(buy, [amount](auto& on) { on.ShowRewardedAdToAddGold(amount); });
  // Closing is declining: the negative action then leads back to where the popup was opened.
  popup.negativeButton->OnClick().AddSceneListener(popup, [](auto& on) { on.Close(); });
}

// The pause popup: its close button resumes, home leaves the level.
void PausePopup(Interface& ui, UI::PopupManager& manager) {
  // The close button calls the menu's Close, where the buy popups call the popup's own, so that
  // resuming goes through PauseMenu. The menu holds the key of the second-thought popup, whose
  // component holds the pause popup's key in turn, and so the two can lead to each other.
  auto& popup = ui.Popup("PausePopup", Asset<UI::Popup>("PausePopup"), "Paused", manager);
  auto& menu = popup.Owner().Add<UI::PauseMenu>();
  menu.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  menu.pausePopup = &Asset<UI::Popup>("PausePopup");
  menu.secondThoughtPopup = &Asset<UI::Popup>("SecondThoughtPopup");
  menu.saveDataLogger = &Asset<Core::SaveDataLogger>("SaveDataLogger");
  popup.negativeButton->OnClick().AddSceneListener(menu, [](auto& on) { on.Close(); });
  auto& home = ui.Button("PausePopupHome", *popup.panel, OfferSize, {0, -120}, "Home");
  home.OnClick().AddSceneListener(menu, [](auto& on) { on.MainMenu(); });
  // The price is caption text only: no life is checked or taken in this builder, and the press
  // goes to PauseMenu.
  auto& replay = ui.Button("PausePopupReplay", *popup.panel, OfferSize, {0, 40}, "Replay for " + Interface::Lives(1));
  replay.OnClick().AddSceneListener(menu, [](auto& on) { on.Replay(); });
  // Needs the finished popup, as it adds a component to the popup's object and puts three switches
  // on its panel at height 260, above replay at 40 and home at -120.
  AddPausePopupSettings(ui, popup);
}

// A question with three ways out, each with its own handler: yes, no, and the close button, which
// answers neither.
void SecondThoughtPopup(Interface& ui, UI::PopupManager& manager) {
  auto& popup = ui.Popup("SecondThoughtPopup", Asset<UI::Popup>("SecondThoughtPopup"), "Are you sure?", manager);
  auto& ask = popup.Owner().Add<UI::SecondThoughtPopup>();
  ask.pausePopup = &Asset<UI::Popup>("PausePopup");
  // This has to come before negativeButton is pointed at the "No" button further down. In the
  // other order the listener would land on "No", which would then run both CloseButton and
  // RejectButton, while the close button would have no listener from here.
  popup.negativeButton->OnClick().AddSceneListener(ask, [](auto& on) { on.CloseButton(); });
  auto& confirm = ui.Button("SecondThoughtPopupConfirm", *popup.panel, OfferSize, {-250, -120}, "Yes");
  confirm.OnClick().AddSceneListener(ask, [](auto& on) { on.ConfirmButton(); });
  popup.positiveButton = &confirm;
  auto& reject = ui.Button("SecondThoughtPopupReject", *popup.panel, OfferSize, {250, -120}, "No");
  reject.OnClick().AddSceneListener(ask, [](auto& on) { on.RejectButton(); });
  popup.negativeButton = &reject;  // its negative action; the close button only comes back to the pause popup
}

// The out-of-boxes popup's layout: the video or the gold offer emphasised,
// the countdown to the next favoured video, and the clear-for-gold gate.
void OutOfBoxPopup(Interface& ui, UI::PopupManager& manager) {
  auto& popup = ui.Popup("OutOfBoxPopup", Asset<UI::Popup>("OutOfBoxPopup"), "Out of boxes", manager);
  RectTransform& panel = *popup.panel;
  auto& adLog = Asset<UI::OutOfBoxesRewardedAdLog>("OutOfBoxesRewardedAdLog");
  auto& layout = popup.Owner().Add<UI::OutOfBoxesPopupLayoutController>();
  layout.rewardedAdLog = &adLog;
  // Returns the button's scene object, since the layout switches whole objects. That is why the
  // button component is fetched again with Get wherever a listener or a rectangle is needed below.
  auto offer = [&](const std::string& suffix, glm::vec2 at, const std::string& text) -> Engine::SceneObject& {
    return ui.Button("OutOfBoxPopup" + suffix, panel, OfferSize, at, text).Owner();
  };
  // The cost is read once and shared by both gold captions, so they always show the same price. A
  // cost that changes after the scene is built does not reach these captions.
  const std::string forGold = "Clear for " + Interface::Gold(Asset<Economy::Costs>("Costs").CleanAllBoxesCost());
  // Four buttons share two places. The focused ones stand at height 60 and the unfocused ones at
  // -100, so the pairs are video above gold or gold above video. Two buttons lie on top of each
  // other in both places until one pair is hidden; this builder hides neither and gives all four
  // to the layout controller.
  layout.continueWithAdFocusedButton = &offer("AdFocused", {0, 60}, "Clear for a video");
  layout.continueWithGoldUnfocusedButton = &offer("GoldUnfocused", {0, -100}, forGold);
  layout.continueWithAdUnfocusedButton = &offer("AdUnfocused", {0, -100}, "Clear for a video");
  layout.continueWithGoldFocusedButton = &offer("GoldFocused", {0, 60}, forGold);
  // The offset is half of OfferSize, 460 by 140, which centres the mark on the button's upper
  // right corner. As a child of the focused video button it belongs to that layout alone.
  auto& adMark = ui.Image("OutOfBoxPopupAdMark",
                          *RectTransform::Of(*layout.continueWithAdFocusedButton->Get<UI::ButtonWithJumpAnimation>()),
                          {70, 70}, {230, 70}, Engine::Color::White());
  Interface::Draw(adMark, "icon_video");
  adMark.takesPointer = false;
  layout.continueWithAdFocusedButtonNotificationIcon = &adMark.Owner();
  for (auto* gold : {layout.continueWithGoldFocusedButton.Get(), layout.continueWithGoldUnfocusedButton.Get()}) {
    // Both gold buttons get a gate of their own, since either of them can be the gold offer on
    // show.
    auto& gate = gold->Add<UI::OutOfBoxPopupButtonController>();
    gate.costs = &Asset<Economy::Costs>("Costs");
    gate.gold = &Asset<Economy::Resource>("Gold");
  }
  // Under the unfocused video offer: how long until the video is favoured again.
  RectTransform& adUnfocused = *RectTransform::Of(*layout.continueWithAdUnfocusedButton->Get<UI::ButtonWithJumpAnimation>());
  auto& clock = ui.Image("OutOfBoxPopupCountdownIcon", adUnfocused, {60, 60}, {-135, -100}, Engine::Color::White());
  Interface::Draw(clock, "icon_clock");
  clock.takesPointer = false;
  auto& countdown = ui.Label("OutOfBoxPopupCountdown", adUnfocused, {220, 70}, {20, -100}, "");
  // The timer sits on the label's own object. It gets the same ad log as the layout and the shop
  // controller, so the countdown, the choice of the emphasised offer and the video itself go by
  // one record.
  auto& timer = countdown.Owner().Add<UI::OutOfBoxesRewardedAdCountDownTimer>();
  timer.adLog = &adLog;
  timer.popupController = &popup;

  auto& shop = popup.Owner().Add<UI::OutOfBoxShopController>();
  shop.loadingCircle = &LoadingCircle(ui, panel, "OutOfBoxPopup");
  shop.rewardedAdsLog = &Asset<Economy::WatchedRewardedAdsLog>("WatchedRewardedAdsLog");
  shop.gold = &Asset<Economy::Resource>("Gold");
  shop.costs = &Asset<Economy::Costs>("Costs");
  shop.rewardedAdLog = &adLog;
  // The two gold buttons lead to one handler, and the two video buttons below lead to another.
  // Which layout is on show therefore changes where an offer stands, not what pressing it does.
  for (auto* gold : {layout.continueWithGoldFocusedButton.Get(), layout.continueWithGoldUnfocusedButton.Get()}) {
    gold->Get<UI::ButtonWithJumpAnimation>()->OnClick().AddSceneListener(shop, [](auto& on) { on.BuyCleanAllBoxes(); });
  }
  for (auto* video : {layout.continueWithAdFocusedButton.Get(), layout.continueWithAdUnfocusedButton.Get()}) {
    video->Get<UI::ButtonWithJumpAnimation>()->OnClick().AddSceneListener(
        shop, [](auto& on) { on.ShowRewardedAdToCleanAllBoxes(); });
  }
  std::int32_t amount = Asset<UI::VideoGoldAmounts>("VideoGoldAmounts").outOfBoxPopup;
  // Stands below both shared places, so it is free of overlap in either layout. Its video earns
  // gold instead of clearing the boxes.
  auto& goldVideo = ui.Button("OutOfBoxPopupWatchForGold", panel, OfferSize, {0, -340}, "+" + Interface::Gold(amount) + " for a video");
  goldVideo.OnClick().AddSceneListener(shop, [amount](auto& on) { on.ShowRewardedAdToAddGold(amount); });
  popup.negativeButton->OnClick().AddSceneListener(popup, [](auto& on) { on.Close(); });
}
}  // namespace

// BuildPopupSet returns a manager and takes a second argument, while the scene table wants a
// builder that takes just the scene. This wrapper has that shape, and its scene always includes
// the out-of-boxes popup.
void BuildPopups(Engine::Scene& scene) { BuildPopupSet(scene, true); }

// The manager comes first because the builders take it as an argument, and it is returned so that
// a caller building into its own scene can use it. `ui` lives only for the length of this call:
// builders may use it at once but must not keep a reference to it, in a listener for instance.
UI::PopupManager& BuildPopupSet(Engine::Scene& scene, bool withRack) {
  Interface ui(scene);
  auto& manager = AddPopupManager(scene);
  // A popup whose assets are damaged (an override of the wrong type) is an
  // error naming it; the popups after it are still built.
  auto build = [](const std::string& popup, const std::function<void()>& make) {
    Engine::Guarded([&] { return "building the popup " + popup; }, make);
  };
  build("PowerUpChoicePopupPreGame", [&] { BoosterPopup(ui, manager, true); });
  build("PowerUpChoicePopupInGame", [&] { BoosterPopup(ui, manager, false); });
  build("ShopPopup", [&] { AddShopPopup(ui, &manager); });
  // A step that makes several popups is guarded as one. If its first popup fails, the rest of that
  // step is skipped as well, which is why the label names the group.
  build("SettingsPopup and the other player's popups", [&] { BuildSettingsPopups(ui, manager); });
  build("SpinWheelPopup", [&] { BuildWheelPopup(ui, manager); });
  build("LifePopup and LifePopupExtended", [&] { BuildLifePopups(ui, manager); });
  // The asset lookup is inside the guarded function, so a missing power-up is reported under its
  // popup's name like any other failure and the next one is still tried. "HintPowerUp" gives the
  // label "BuyHintPowerUpPopup", which matches the key that BuyPopupKey derives.
  for (const char* powerUp : {"HintPowerUp", "FreezeTimePowerUp", "MagnetPowerUp", "ExtraTimePowerUp"}) {
    build(std::string("Buy") + powerUp + "Popup", [&] { BuyPowerUpPopup(ui, manager, Asset<Economy::PowerUp>(powerUp)); });
  }
  build("PausePopup", [&] { PausePopup(ui, manager); });
  build("SecondThoughtPopup", [&] { SecondThoughtPopup(ui, manager); });
  if (withRack) build("OutOfBoxPopup", [&] { OutOfBoxPopup(ui, manager); });
  build("TimeIsUpPopup and the other rescue popups", [&] { BuildRescuePopups(ui, manager); });
  build("LevelClearPopup and the other win popups", [&] { BuildWinPopups(ui, manager); });
  build("PiggyBankPopup and the other offer popups", [&] { BuildOfferPopups(ui, manager); });
  return manager;
}

}  // namespace Vessik::Scenes
