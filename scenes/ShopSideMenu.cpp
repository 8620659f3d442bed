/*
 * Builds the shop buttons around the main menu: limited offers and piggy bank on the left, no-ads
 * and rewarded video on the right, and a gold button at the top. Each button is wired to a
 * controller, and those for gold and video also open the shop popup. The video button's counter is
 * returned so that AddHomeBadge can point a second badge at it, which means the side menu has to
 * be built first.
 */
#include "scenes/ShopSideMenu.h"

#include "economy/BundleImageList.h"
#include "economy/LimitedTimeTextController.h"
#include "economy/BundleLimitedTimeData.h"
#include "economy/NoAds.h"
#include "economy/ShopData.h"
#include "economy/WatchedRewardedAdsLog.h"
#include "level/FailStatusHolder.h"
#include "level/LevelProgress.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/SceneAssets.h"
#include "ui/BundlePopupData.h"
#include "ui/GoldAddButtonController.h"
#include "ui/HomeButton.h"
#include "ui/LeftButtonsController.h"
#include "ui/NoAdsButtonController.h"
#include "ui/OfferButtonController.h"
#include "ui/OfferColumnSettings.h"
#include "ui/PiggyBankButtonController.h"
#include "ui/PiggyBankShower.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"
#include "ui/SpecialOfferButtonController.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
constexpr glm::vec2 SideButton{160, 160};

// Opens the shop popup, where the gold packs and the gold video are.
void OpensShop(UI::ButtonWithJumpAnimation& button) {
  // The popup asset is looked up once, while building, and the listener keeps its own reference to
  // it. The popup manager is instead fetched at each press, so it need not exist yet when the menu
  // is built; if there is none at that moment, the press does nothing.
  Engine::ObjectRef<UI::Popup> shop(Asset<UI::Popup>("ShopPopup"));
  button.OnClick().AddListener(button, [shop] {
    if (auto* popups = UI::PopupManager::Instance()) popups->Show(shop.Get(), {}, {}, UI::PopupSortingOrder::Default);
  });
}

// Makes the column for offer buttons and one hidden button as their template. The column is two
// buttons high, 320 units, and centred 160 above the screen's middle, so it spans 0 to 320. The
// piggy bank below spans -180 to -20, which leaves a gap of 20.
void OfferColumn(Interface& ui, Engine::Scene& scene, RectTransform& canvas) {
  RectTransform& column = ui.Rect("OfferColumn", canvas, {SideButton.x, 2 * SideButton.y});
  Interface::Pin(column, {0, 0.5f}, {110, 160});
  column.Owner().Add<Engine::Widgets::VerticalLayoutGroup>().expandChildHeight = false;
  auto& buttons = column.Owner().Add<UI::LeftButtonsController>();
  buttons.DebugButtonsSwitch = Asset<UI::OfferColumnSettings>("OfferColumnSettings").debugButtonsSwitch;

  // The template is a child of the canvas and not of the column, so the column's layout keeps no
  // slot for it.
  auto& offer = ui.IconButton("SpecialOfferButton", canvas, SideButton, {}, "icon_chest");
  auto& controller = offer.Owner().Add<UI::SpecialOfferButtonController>();
  controller.failStatusHolder = &Asset<Levels::FailStatusHolder>("FailStatusHolder");
  controller.bundleLimitedTimeData = &Asset<IAP::BundleLimitedTimeData>("BundleLimitedTimeData");
  controller.specialOfferPopup = &Asset<UI::Popup>("SpecialOfferPopup");
  controller.bundlePopupData = &Asset<UI::BundlePopupData>("BundlePopupData");
  controller.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  // The icon is found by name, the button's name followed by "Icon". If the button is renamed,
  // this string has to change with it.
  controller.icon = offer.Owner().transform().Find("SpecialOfferButtonIcon")->Owner().Get<Engine::Widgets::Image>();
  controller.bundleImageList = &Asset<IAP::BundleImageList>("BundleImageList");
  offer.OnClick().AddSceneListener(controller, [](auto& on) { on.OpenOfferPopup(); });
  auto& timeLeft = ui.Label("SpecialOfferButtonTimeLeft", *RectTransform::Of(offer), {220, 50}, {0, -100}, "", 34);
  timeLeft.takesPointer = false;
  auto& countdown = timeLeft.Owner().Add<Economy::LimitedTimeTextController>();
  // The countdown takes the button's own object as its item, just as a shop card's countdown takes
  // the card.
  countdown.ShopItemGO = &offer.Owner();
  countdown.duration = &timeLeft;
  offer.Owner().SetActive(false);

  // Moves to the shop content once the shop builds the offers' cards.
  auto& maker = scene.CreateObject("OfferButtonController").Add<UI::OfferButtonController>();
  // The maker sits on an object of its own, so it stays active while the template is switched off.
  maker.OfferButtonParent = &column;
  maker.OfferButton = &offer.Owner();
}

// Splits the work between two components: the shower on the button opens the popup, while the
// controller on a separate object looks after the area. Switching the area off hides the button
// and its shower but leaves the controller active.
void PiggyBankButton(Interface& ui, Engine::Scene& scene, RectTransform& canvas) {
  RectTransform& area = ui.Rect("PiggyBankArea", canvas, SideButton);
  Interface::Pin(area, {0, 0.5f}, {110, -100});
  auto& button = ui.IconButton("PiggyBankButton", area, SideButton, {}, "piggy_bank");
  auto& shower = button.Owner().Add<UI::PiggyBankShower>();
  shower.piggyBankPopup = &Asset<UI::Popup>("PiggyBankPopup");
  button.OnClick().AddSceneListener(shower, [](auto& on) { on.ShowPiggyBank(); });
  auto& controller = scene.CreateObject("PiggyBankButtonController").Add<UI::PiggyBankButtonController>();
  controller.piggyBankArea = &area.Owner();
  controller.shopData = &Asset<IAP::ShopData>("ShopData");
}

// Follows the piggy bank's pattern, with the controller outside the area it refers to. Here the
// controller also takes the click, so one object both holds the no-ads state and starts the
// purchase.
void NoAdsButton(Interface& ui, Engine::Scene& scene, RectTransform& canvas) {
  RectTransform& area = ui.Rect("NoAdsArea", canvas, SideButton);
  Interface::Pin(area, {1, 0.5f}, {-110, 160});
  auto& button = ui.Button("NoAdsButton", area, SideButton, {}, "No Ads");
  auto& controller = scene.CreateObject("NoAdsButtonController").Add<UI::NoAdsButtonController>();
  controller.noAdArea = &area.Owner();
  controller.shopData = &Asset<IAP::ShopData>("ShopData");
  controller.noAds = &Asset<IAP::NoAds>("NoAds");
  button.OnClick().AddSceneListener(controller, [](auto& on) { on.BuyNoAds(); });
}

// One press has two listeners: the button's own controller, and the one that OpensShop adds to
// show the shop popup.
void GoldButton(Interface& ui, RectTransform& canvas) {
  auto& button = ui.Button("GoldAddButton", canvas, {90, 90}, {}, "+");
  Interface::Pin(*RectTransform::Of(button), {0.5f, 1}, {-150, -150});
  auto& controller = button.Owner().Add<UI::GoldAddButtonController>();
  button.OnClick().AddSceneListener(controller, [](auto& on) { on.OnClick(); });
  OpensShop(button);
}

// The counter sits on the badge but refers to the button as well as the text. The badge is 80 wide
// and centred 60 from the button's middle, so it reaches 20 units past the button's edge at 80.
UI::RewardedAdCounter& VideoCounter(Interface& ui, RectTransform& canvas) {
  auto& button = ui.IconButton("ShopVideoButton", canvas, SideButton, {}, "icon_video");
  Interface::Pin(*RectTransform::Of(button), {1, 0.5f}, {-110, -100});
  auto& badge = ui.Image("ShopVideoCount", *RectTransform::Of(button), {80, 80}, {60, 60}, Engine::Color::White());
  Interface::Draw(badge, "badge");
  auto& counter = badge.Owner().Add<UI::RewardedAdCounter>();
  counter.button = &button;
  counter.text = &ui.Label("ShopVideoCountText", *badge.Rectangle(), {80, 70}, {0, 2}, "", 40);
  counter.text->color = Engine::Color::White();
  counter.watchedRewardedAdsLog = &Asset<Economy::WatchedRewardedAdsLog>("WatchedRewardedAdsLog");
  OpensShop(button);
  return counter;
}
}  // namespace

UI::RewardedAdCounter& AddShopSideMenu(Interface& ui, Engine::Scene& scene, RectTransform& canvas) {
  OfferColumn(ui, scene, canvas);
  PiggyBankButton(ui, scene, canvas);
  NoAdsButton(ui, scene, canvas);
  GoldButton(ui, canvas);
  return VideoCounter(ui, canvas);
}

// Object names are built from the home object's name, so badges on differently named homes do not
// share one. The counter given here is the one AddShopSideMenu returned.
void AddHomeBadge(Interface& ui, RectTransform& home, UI::RewardedAdCounter& counter) {
  auto& badge = ui.Image(home.Owner().Name() + "Badge", home, {70, 70}, {55, 55}, Engine::Color::White());
  Interface::Draw(badge, "badge");
  // The badge overlaps the home object and lets the pointer through, so a press on it still
  // reaches what lies beneath.
  badge.takesPointer = false;
  auto& count = badge.Owner().Add<UI::HomeButton>();
  count.shopTarget = &counter;
  count.text = &ui.Label(home.Owner().Name() + "BadgeText", *badge.Rectangle(), {70, 60}, {0, 2}, "", 36);
  count.text->color = Engine::Color::White();
}

}  // namespace Vessik::Scenes
