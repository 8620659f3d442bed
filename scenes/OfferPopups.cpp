/*
 * Builds the four popups around buying: the piggy bank, the special offer, the rewards of a
 * purchase and the missing connection. Each is created with its popup asset and the shared
 * manager, and its negative button is wired to close it. The first three also get a controller
 * holding pointers to the labels and images it has to fill, which is why many texts start empty.
 * Other scenes refer to these popups through assets of the same name, not through the widgets.
 */
#include "scenes/OfferPopups.h"

#include <string>

#include "economy/BundleImageList.h"
#include "economy/LimitedTimeTextController.h"
#include "economy/ShopBundleRewardController.h"
#include "economy/BundleLimitedTimeData.h"
#include "economy/Chest.h"
#include "economy/ShopData.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "scenes/SceneAssets.h"
#include "ui/BundlePopup.h"
#include "ui/BundlePopupData.h"
#include "ui/PiggyBankManager.h"
#include "ui/PurchasedProductData.h"
#include "ui/PurchasedRewardController.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
// Fits one picture above one amount. From the cell's centre the icon covers -30 to 100 and the
// label -105 to -45, inside a cell that reaches from -110 to 110.
constexpr glm::vec2 CellSize{170, 220};
constexpr glm::vec2 WideButton{460, 140};
constexpr Engine::Color FillColor{0.99f, 0.8f, 0.3f, 1};

// A row of reward cells and the template of one: a picture above its amount.
RectTransform& RewardsRow(Interface& ui, RectTransform& panel, const std::string& name, float y,
                          Engine::SceneObject*& cellTemplate) {
  // The row is 800 wide. Four cells with their gaps take 4 * 170 + 3 * 20 = 740 and fit; five
  // would need 930.
  RectTransform& row = ui.Rect(name + "Rewards", panel, {800, CellSize.y}, {0, y});
  auto& layout = row.Owner().Add<Engine::Widgets::HorizontalLayoutGroup>();
  layout.spacing = 20;
  layout.alignment = Engine::Widgets::Alignment::Center;
  // Cells keep their own width, so a single reward stands in the middle instead of being spread
  // over the row.
  layout.expandChildWidth = false;
  // The template hangs on the panel, not in the row, so the layout does not reserve a place for
  // it.
  RectTransform& cell = ui.Rect(name + "RewardCell", panel, CellSize);
  auto& icon = ui.Image(name + "RewardCellIcon", cell, {130, 130}, {0, 35}, Engine::Color::White());
  Interface::Draw(icon, "icon_gold");
  icon.takesPointer = false;
  auto& shown = cell.Owner().Add<Economy::ShopBundleRewardController>();
  shown.icon = &icon;
  shown.contentText = &ui.Label(name + "RewardCellAmount", cell, {CellSize.x, 60}, {0, -75}, "", 44);
  shown.bundleRewardList = &Asset<IAP::BundleRewardList>("BundleRewardList");
  // Switched off once its parts are wired, so the pattern itself is not seen; the popups'
  // controllers get it as horizontalRewardItem, next to the empty row.
  cell.Owner().SetActive(false);
  cellTemplate = &cell.Owner();
  return row;
}

// Puts the manager on the popup's own object and hands it every widget that changes with the
// savings. The "PiggyBank" chest it reads is requested under the same name by the reward
// controller in the master scene.
void PiggyBankPopup(Interface& ui, UI::PopupManager& manager) {
  auto& popup = ui.Popup("PiggyBankPopup", Asset<UI::Popup>("PiggyBankPopup"), "Piggy Bank", manager);
  popup.negativeButton->OnClick().AddSceneListener(popup, [](auto& on) { on.Close(); });
  RectTransform& panel = *popup.panel;
  auto& piggy = popup.Owner().Add<UI::PiggyBankManager>();
  piggy.piggyBank = &Asset<Economy::Chest>("PiggyBank");
  piggy.piggyBankPopup = &Asset<UI::Popup>("PiggyBankPopup");
  piggy.shopData = &Asset<IAP::ShopData>("ShopData");
  piggy.purchasedProductData = &Asset<UI::PurchasedProductData>("PurchasedProductData");
  auto& picture = ui.Image("PiggyBankPopupPicture", panel, {300, 300}, {0, 220}, Engine::Color::White());
  Interface::Draw(picture, "piggy_bank");
  picture.takesPointer = false;
  piggy.mainGoldText = &ui.Label("PiggyBankPopupGold", panel, {600, 90}, {0, 30}, "", 64);
  auto& track = ui.Image("PiggyBankPopupTrack", panel, {640, 60}, {0, -70}, {0.25f, 0.2f, 0.45f, 1});
  Interface::Draw(track, "bar");
  // A child of the track with exactly its size, so the filled share matches the track: at one
  // half, 320 of the 640 units show.
  auto& fill = ui.Image("PiggyBankPopupFill", *track.Rectangle(), {640, 60}, {}, FillColor);
  Interface::Draw(fill, "bar");
  fill.fillStyle = Engine::Widgets::Image::Fill::Horizontal;
  piggy.progressImage = &fill;
  piggy.progressText = &ui.Label("PiggyBankPopupProgress", *track.Rectangle(), {640, 60}, {}, "", 40);
  auto& info = ui.Label("PiggyBankPopupMinCostInfo", panel, {800, 70}, {0, -160}, "", 40);
  // The object is passed rather than the label, so the line can be shown or hidden as a whole.
  piggy.minCostInfoText = &info.Owner();
  auto& buy = ui.Button("PiggyBankPopupBuy", panel, WideButton, {0, -320}, "");
  // No click listener is added here, unlike the offer's buy button; the manager gets the button
  // itself.
  piggy.buyButton = &buy;
  // The button is made without a caption and its own label becomes the price text, so there is no
  // second label to keep in step.
  piggy.priceText = buy.notInteractableText.Get();
}

// The popup's title is left empty because the offer has a header label of its own. The controller
// gets the offer's data, the shop's data, the time limits and the picture list, and the build
// writes no offer text itself.
void SpecialOfferPopup(Interface& ui, UI::PopupManager& manager) {
  auto& popup = ui.Popup("SpecialOfferPopup", Asset<UI::Popup>("SpecialOfferPopup"), "", manager);
  popup.negativeButton->OnClick().AddSceneListener(popup, [](auto& on) { on.Close(); });
  RectTransform& panel = *popup.panel;
  auto& offer = popup.Owner().Add<UI::BundlePopup>();
  offer._bundlePopupData = &Asset<UI::BundlePopupData>("BundlePopupData");
  offer._shopData = &Asset<IAP::ShopData>("ShopData");
  offer.bundleLimitedTimeData = &Asset<IAP::BundleLimitedTimeData>("BundleLimitedTimeData");
  offer.header = &ui.Label("SpecialOfferPopupHeader", panel, {680, 120}, {0, 460}, "", 64);
  auto& picture = ui.Image("SpecialOfferPopupPicture", panel, {180, 180}, {260, 180}, Engine::Color::White());
  Interface::Draw(picture, "gift");
  picture.takesPointer = false;
  offer.icon = &picture;
  offer.bundleImageList = &Asset<IAP::BundleImageList>("BundleImageList");
  auto& clock = ui.Image("SpecialOfferPopupClock", panel, {70, 70}, {-150, 330}, Engine::Color::White());
  Interface::Draw(clock, "icon_clock");
  clock.takesPointer = false;
  // The field named title receives the line beside the clock; the heading at the top goes to
  // header.
  offer.title = &ui.Label("SpecialOfferPopupDuration", panel, {300, 80}, {40, 330}, "", 52);
  auto& timeLeft = ui.Label("SpecialOfferPopupTimeLeft", panel, {400, 60}, {0, 260}, "", 40);
  // The countdown runs on the label it writes to, and gets the whole popup as the item it belongs
  // to.
  auto& countdown = timeLeft.Owner().Add<Economy::LimitedTimeTextController>();
  countdown.ShopItemGO = &popup.Owner();
  countdown.duration = &timeLeft;
  offer.outsideContentText = &ui.Label("SpecialOfferPopupContent", panel, {800, 80}, {0, 220}, "", 40);
  Engine::SceneObject* cell = nullptr;
  // This call also fills `cell`, so it has to come before the next line, which would otherwise
  // pass on a null template.
  offer.rewardsArea = &RewardsRow(ui, panel, "SpecialOfferPopup", 20, cell);
  offer.horizontalRewardItem = cell;
  auto& buy = ui.Button("SpecialOfferPopupBuy", panel, WideButton, {0, -320}, "");
  // The tap goes to the offer's controller, not to the popup, so buying does not close the popup
  // from here.
  buy.OnClick().AddSceneListener(offer, [](auto& on) { on.BuyProduct(); });
  offer.priceButtonText = buy.notInteractableText.Get();
}

// Its confirm closes it; the positive action the grant gives flies the coins.
void PurchasedRewardsPopup(Interface& ui, UI::PopupManager& manager) {
  auto& popup = ui.Popup("PurchasedRewardsPopup", Asset<UI::Popup>("PurchasedRewardsPopup"), "", manager);
  popup.negativeButton->OnClick().AddSceneListener(popup, [](auto& on) { on.Close(); });
  RectTransform& panel = *popup.panel;
  // Shows what was bought from the PurchasedProductData asset, which the piggy bank's manager
  // above and the reward controller in the master scene also hold.
  auto& rewards = popup.Owner().Add<UI::PurchasedRewardController>();
  rewards.purchasedProductData = &Asset<UI::PurchasedProductData>("PurchasedProductData");
  rewards.header = &ui.Label("PurchasedRewardsPopupHeader", panel, {680, 120}, {0, 460}, "", 64);
  Engine::SceneObject* cell = nullptr;
  rewards.rewardsArea = &RewardsRow(ui, panel, "PurchasedRewardsPopup", 60, cell);
  rewards.horizontalRewardItem = cell;
  auto& claim = ui.Button("PurchasedRewardsPopupClaim", panel, WideButton, {0, -320}, "Claim");
  claim.OnClick().AddSceneListener(popup, [](auto& on) { on.Close(); });
  // The popup must know this button as its positive one, or the grant's action would have no
  // button to run from. The close listener above is a separate one on the same button.
  popup.positiveButton = &claim;
}

// Needs no controller, since its text is fixed. Both buttons only close it; OK does not repeat the
// failed step, so the player has to start that again. The opener in the master scene refers to it
// by the same asset name.
void NoInternetPopup(Interface& ui, UI::PopupManager& manager) {
  auto& popup = ui.Popup("NoInternetPopup", Asset<UI::Popup>("NoInternetPopup"), "No connection", manager);
  popup.negativeButton->OnClick().AddSceneListener(popup, [](auto& on) { on.Close(); });
  ui.Label("NoInternetPopupText", *popup.panel, {800, 200}, {0, 60}, "Check your connection and try again.", 44);
  auto& ok = ui.Button("NoInternetPopupOk", *popup.panel, WideButton, {0, -320}, "OK");
  ok.OnClick().AddSceneListener(popup, [](auto& on) { on.Close(); });
}
}  // namespace

// Builds all four into the interface's scene under one manager. None uses a result of another, so
// the order carries no data.
void BuildOfferPopups(Interface& ui, UI::PopupManager& manager) {
  PiggyBankPopup(ui, manager);
  SpecialOfferPopup(ui, manager);
  PurchasedRewardsPopup(ui, manager);
  NoInternetPopup(ui, manager);
}

}  // namespace Vessik::Scenes
