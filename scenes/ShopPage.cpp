/*
 * Builds the shop as a tree of interface objects and wires their controllers together; the popup
 * and the menu page share one builder, ShopContent. That builder makes a root with a Shop and a
 * ShopContentController, a scrolling list with two fixed cards, six inactive card templates, and a
 * gate beside the root. The root is left inactive, and the gate holds the reference needed to
 * reveal it. The card builders hand their texts, pictures and buttons to the card's item
 * component. A caller gives ShopContent either a popup or a page strip, which goes on to the gate.
 */
#include "scenes/ShopPage.h"

#include <string>

#include "economy/BundleImageList.h"
#include "economy/BundleLimitedTimeData.h"
#include "economy/BundleRewardList.h"
#include "economy/FreeGoldButtonNotificationController.h"
#include "economy/FreeGoldButtonTextController.h"
#include "economy/FreeGoldLog.h"
#include "economy/LimitedTimeTextController.h"
#include "economy/NoAds.h"
#include "economy/Resource.h"
#include "economy/Shop.h"
#include "economy/ShopBundleItem.h"
#include "economy/ShopBundleItemExtended.h"
#include "economy/ShopBundleRewardController.h"
#include "economy/ShopContentController.h"
#include "economy/ShopData.h"
#include "economy/ShopGoldAmounts.h"
#include "economy/ShopGoldItem.h"
#include "economy/ShopInternetController.h"
#include "economy/ShopNoAdsItem.h"
#include "economy/WatchedRewardedAdsLog.h"
#include "foundation/Settings.h"
#include "level/LevelProgress.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/SceneAssets.h"
#include "social/PlayerProfile.h"
#include "ui/PanelInternetController.h"
#include "ui/ScrollRectNested.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;
using Engine::Widgets::Text;

namespace {
// Cards are 820 wide, so they leave 20 units free on each side of the popup's 860-wide list and 40
// on each side of the page's 900-wide one. The list's viewport is masked, so a card wider than the
// smaller list would be cut off.
constexpr float CardWidth = 820;
constexpr float CardSpacing = 20;
constexpr glm::vec2 PriceSize{260, 110};
constexpr glm::vec2 IconSize{120, 120};
// The popup's list is centred 80 below the panel's middle, so its 1460 units run from 650 down to
// -810. The title ends at 700 and the panel at -850, which leaves 50 units above the list and 40
// below; change these sizes together.
constexpr glm::vec2 PopupPanelSize{900, 1700};
constexpr glm::vec2 PopupListSize{860, 1460};
constexpr glm::vec2 PageListSize{900, 1500};
constexpr Engine::Color CardColor{1.0f, 0.98f, 0.93f, 1};
constexpr Engine::Color OfferColor{1.0f, 0.9f, 0.62f, 1};
constexpr Engine::Color Backdrop{0, 0, 0, 0.6f};
constexpr Engine::Color PanelColor{0.98f, 0.94f, 0.86f, 1};

// Returns the rectangle and not the image, because callers hang both the parts and the item
// component on it. The width is the same for all kinds of card, while the height is the caller's
// choice and is kept by the list's column.
RectTransform& Card(Interface& ui, RectTransform& parent, const std::string& name, float height,
                    Engine::Color color = CardColor) {
  auto& background = ui.Image(name, parent, {CardWidth, height}, {}, color);
  Interface::Draw(background, "panel");
  return *background.Rectangle();
}

Engine::Widgets::Image& Picture(Interface& ui, RectTransform& parent, const std::string& name, glm::vec2 size,
                                glm::vec2 position, const std::string& sprite) {
  auto& image = ui.Image(name, parent, size, position, Engine::Color::White());
  Interface::Draw(image, sprite);
  // Pictures let the pointer through, so a press on a badge or spinner that lies over a button
  // still reaches the button.
  image.takesPointer = false;
  return image;
}

// A price button whose label is the price text.
UI::ButtonWithJumpAnimation& PriceButton(Interface& ui, RectTransform& card, const std::string& name, Text*& priceText,
                                         glm::vec2 position) {
  // The button is made with an empty label, which is then taken from its notInteractableText and
  // handed back through priceText. The caller's pointer is of no use until this call has returned.
  auto& button = ui.Button(name + "Price", card, PriceSize, position, "");
  priceText = button.notInteractableText.Get();
  return button;
}

// A line of a bundle card: its icon and amount, the area switched by the card.
Text& Line(Interface& ui, RectTransform& card, const std::string& name, glm::vec2 position, const std::string& sprite,
           Engine::ObjectRef<Engine::SceneObject>& area) {
  // The area is the rectangle around both the icon and the text, so switching it off hides the
  // whole line. It is written straight into the caller's field, while the text comes back as the
  // result.
  RectTransform& rect = ui.Rect(name, card, {240, 70}, position);
  Picture(ui, rect, name + "Icon", {64, 64}, {-80, 0}, sprite);
  area = &rect.Owner();
  return ui.Label(name + "Text", rect, {150, 64}, {40, 0}, "", 40);
}

// The countdown of a limited-time card.
void LimitedTime(Interface& ui, RectTransform& card, const std::string& name, glm::vec2 position,
                 Economy::ShopBundleItemBase& item) {
  RectTransform& area = ui.Rect(name + "LimitedTime", card, {300, 70}, position);
  Picture(ui, area, name + "LimitedTimeIcon", {56, 56}, {-120, 0}, "icon_clock");
  auto& text = ui.Label(name + "LimitedTimeText", area, {230, 64}, {30, 0}, "", 38);
  auto& countdown = text.Owner().Add<Economy::LimitedTimeTextController>();
  // The countdown gets the whole card as its item and the label as its output. The item component
  // gets the same label and the area around it, so the clock icon goes on and off together with
  // the text.
  countdown.ShopItemGO = &card.Owner();
  countdown.duration = &text;
  item.limitedTimeText = &text;
  item.limitedTimeArea = &area.Owner();
}

// Makes the parts shared by both kinds of bundle card and places them from one number, the title's
// height above the card's middle. With top 160 on a card 420 high, the price button is centred at
// -150 and ends at -205, just inside the card's edge at -210. With top 140 on a card 380 high it
// ends at -185, against an edge at -190. A new card height therefore needs a matching top.
void CommonBundleParts(Interface& ui, RectTransform& card, const std::string& name, Economy::ShopBundleItemBase& item,
                       float top) {
  item.title = &ui.Label(name + "Title", card, {560, 70}, {-100, top}, "", 44);
  item.bundleLimitedTimeData = &Asset<IAP::BundleLimitedTimeData>("BundleLimitedTimeData");
  RectTransform& outside = ui.Rect(name + "Outside", card, {400, 60}, {-200, -top});
  item.outsideContentArea = &outside.Owner();
  item.outsideCardContentText = &ui.Label(name + "OutsideText", outside, {400, 60}, {}, "", 34);
  Text* price = nullptr;
  // PriceButton writes the label into the local pointer, which is null before the call, so the
  // item's priceText can be set only afterwards.
  item.priceButton = &PriceButton(ui, card, name, price, {260, -top + 10});
  item.priceText = price;
  item.goldIcon = &Picture(ui, card, name + "GoldIcon", {70, 70}, {330, top}, "icon_gold");
}

// Makes the template of a gold pack. Amount and price start as empty texts, and the item component
// keeps references to them, the icon and the button.
Engine::SceneObject& GoldCard(Interface& ui, RectTransform& parent, const std::string& name) {
  RectTransform& card = Card(ui, parent, name, 170);
  auto& item = card.Owner().Add<Economy::ShopGoldItem>();
  item.goldIcon = &Picture(ui, card, name + "Icon", IconSize, {-320, 0}, "icon_gold");
  item.goldText = &ui.Label(name + "Amount", card, {300, 90}, {-100, 0}, "", 56);
  Text* price = nullptr;
  item.priceButton = &PriceButton(ui, card, name, price, {260, 0});
  item.priceText = price;
  return card.Owner();
}

// Makes the no-ads template, whose title and description are written in at build time; its price
// alone starts empty. The cross is a second picture of the same size at the same place, added
// after the video icon so that it lies on top. The item keeps no reference to the cross.
Engine::SceneObject& NoAdsCard(Interface& ui, RectTransform& parent, const std::string& name) {
  RectTransform& card = Card(ui, parent, name, 240);
  auto& item = card.Owner().Add<Economy::ShopNoAdsItem>();
  item.ContentImage = &Picture(ui, card, name + "Icon", IconSize, {-320, 0}, "icon_video");
  Picture(ui, card, name + "Cross", IconSize, {-320, 0}, "icon_close");
  item.title = &ui.Label(name + "Title", card, {360, 70}, {-80, 60}, "No Ads", 48);
  item.ContentText = &ui.Label(name + "Content", card, {360, 110}, {-80, -40}, "No more ad breaks", 28);
  Text* price = nullptr;
  item.priceButton = &PriceButton(ui, card, name, price, {260, 0});
  item.priceText = price;
  return card.Owner();
}

// The card of a bundle or an offer: its picture, six lines, its countdown.
Engine::SceneObject& BundleCard(Interface& ui, RectTransform& parent, const std::string& name, Engine::Color color) {
  RectTransform& card = Card(ui, parent, name, 420, color);
  auto& item = card.Owner().Add<Economy::ShopBundleItem>();
  CommonBundleParts(ui, card, name, item, 160);
  item.icon = &Picture(ui, card, name + "Picture", {180, 180}, {-300, 10}, "gift");
  item.bundleImageList = &Asset<IAP::BundleImageList>("BundleImageList");
  // The six lines stand in two columns, at x -60 and 200, and in three rows 70 apart. Each call
  // fills one area field and returns the matching text. The places are fixed and no layout group
  // is at work here, so a line that is switched off leaves a gap and the others do not close up.
  item.goldText = &Line(ui, card, name + "Gold", {-60, 70}, "icon_gold", item.goldArea);
  item.hintText = &Line(ui, card, name + "Hint", {200, 70}, "powerup_hint", item.hintArea);
  item.freezeTimeText = &Line(ui, card, name + "FreezeTime", {-60, 0}, "powerup_freeze", item.freezeTimeArea);
  item.magnetText = &Line(ui, card, name + "Magnet", {200, 0}, "powerup_magnet", item.magnetArea);
  item.extraTimeText = &Line(ui, card, name + "ExtraTime", {-60, -70}, "powerup_extra_time", item.extraTimeArea);
  item.unlimitedLivesCountText = &Line(ui, card, name + "UnlimitedLives", {200, -70}, "icon_life", item.unlimitedLivesArea);
  LimitedTime(ui, card, name, {-200, -150}, item);
  return card.Owner();
}

// The extended card: a row of reward cells made from its own cell template.
Engine::SceneObject& ExtendedBundleCard(Interface& ui, RectTransform& parent, const std::string& name) {
  RectTransform& card = Card(ui, parent, name, 380, OfferColor);
  auto& item = card.Owner().Add<Economy::ShopBundleItemExtended>();
  CommonBundleParts(ui, card, name, item, 140);
  // Six cells fit in the row: 6 x 120 plus 5 gaps of 10 makes 770 of its 780 units. A seventh
  // would bring it to 900, wider than the card itself.
  RectTransform& row = ui.Rect(name + "Rewards", card, {780, 130}, {0, 30});
  auto& layout = row.Owner().Add<Engine::Widgets::HorizontalLayoutGroup>();
  layout.spacing = 10;
  layout.alignment = Engine::Widgets::Alignment::Center;
  layout.expandChildWidth = false;
  item.HorizontalArea = &row;
  // The cell template hangs on the card and not on the row, so the row's layout keeps no slot for
  // it.
  RectTransform& cell = ui.Rect(name + "RewardCell", card, {120, 130});
  auto& reward = cell.Owner().Add<Economy::ShopBundleRewardController>();
  reward.icon = &Picture(ui, cell, name + "RewardIcon", {80, 80}, {0, 20}, "icon_gold");
  reward.contentText = &ui.Label(name + "RewardAmount", cell, {120, 44}, {0, -45}, "", 30);
  reward.bundleRewardList = &Asset<IAP::BundleRewardList>("BundleRewardList");
  cell.Owner().SetActive(false);
  item.HorizontalRewardItem = &reward;
  item.unlimitedLivesCountText = &ui.Label(name + "UnlimitedLivesText", card, {120, 50}, {330, -40}, "", 30);
  // This card has no icon beside its lives text, so the label's own object serves as the area. It
  // is read back from the field set just above, which makes the order of the two lines matter.
  item.unlimitedLivesArea = &item.unlimitedLivesCountText->Owner();
  LimitedTime(ui, card, name, {-200, -130}, item);
  return card.Owner();
}

// The daily free gold: its button reads "GET" while the gold is ready, else the time left.
Engine::SceneObject& FreeGoldCard(Interface& ui, RectTransform& list, const std::string& name, Economy::Shop& shop,
                                  std::int32_t amount) {
  RectTransform& card = Card(ui, list, name + "FreeGoldCard", 170, OfferColor);
  Picture(ui, card, name + "FreeGoldIcon", IconSize, {-320, 0}, "icon_chest");
  // The label and the click listener use the same amount, fixed when the card is built, so the
  // figure shown and the figure passed to the shop agree.
  ui.Label(name + "FreeGoldAmount", card, {340, 90}, {-80, 0}, "Free " + Interface::Gold(amount), 48);
  auto& background = ui.Image(name + "FreeGoldButton", card, PriceSize, {260, 0}, Engine::Color{0.27f, 0.62f, 0.31f, 1});
  Interface::Draw(background, "button");
  auto& button = background.Owner().Add<Engine::Widgets::Button>();
  // The amount is captured by value, since the parameter no longer exists when the button is
  // pressed. The shop itself is handed to the listener as its target.
  button.onClick.AddSceneListener(shop, [amount](auto& on) { on.GiveFreeGold(amount); });
  auto& label = ui.Label(name + "FreeGoldButtonLabel", *background.Rectangle(), PriceSize, {0, 4}, "GET", 44);
  label.color = Engine::Color::White();
  auto& text = label.Owner().Add<Economy::FreeGoldButtonTextController>();
  text.shop = &shop;
  text.button = &button;
  auto& badge = Picture(ui, *background.Rectangle(), name + "FreeGoldBadge", {50, 50}, {120, 45}, "badge");
  // This controller sits on the card and not on the badge it refers to, so switching the badge off
  // does not switch off the controller's own object.
  auto& notification = card.Owner().Add<Economy::FreeGoldButtonNotificationController>();
  notification.shop = &shop;
  notification._notification = &badge.Owner();
  return card.Owner();
}

// Makes the fixed card that offers gold for a rewarded video. It has no item component: the button
// calls the Shop directly with the amount captured at build time, as on the free gold card.
Engine::SceneObject& VideoCard(Interface& ui, RectTransform& list, const std::string& name, Economy::Shop& shop,
                               std::int32_t amount) {
  RectTransform& card = Card(ui, list, name + "VideoCard", 170, OfferColor);
  Picture(ui, card, name + "VideoIcon", IconSize, {-320, 0}, "icon_video");
  ui.Label(name + "VideoAmount", card, {340, 90}, {-80, 0}, "+" + Interface::Gold(amount), 48);
  auto& button = ui.Button(name + "VideoButton", card, PriceSize, {260, 0}, "Watch");
  button.OnClick().AddSceneListener(shop, [amount](auto& on) { on.ShowRewardedAdToAddGold(amount); });
  // The spinner is centred on the button and made after it, so it is drawn over the button once
  // shown.
  auto& circle = Picture(ui, card, name + "VideoLoadingCircle", {100, 100}, {260, 0}, "spinner");
  circle.Owner().SetActive(false);
  // The circle goes to the Shop because the ad is requested there. ShopContent adds a new Shop for
  // each list, so the popup and the page each keep their own circle.
  shop.loadingCircle = &circle.Owner();
  return card.Owner();
}

// The list with its fixed cards and templates, hidden behind its gate.
// `popup`, when given, opens the shop: its opening runs the gate.
Economy::ShopContentController& ShopContent(Interface& ui, RectTransform& parent, const std::string& name,
                                            glm::vec2 listSize, glm::vec2 position, UI::PopupController* popup = nullptr,
                                            UI::PageScroller* strip = nullptr) {
  // The Shop has to exist before the fixed cards are made, as their buttons and controllers refer
  // to it. The name prefix tells the popup's objects from the page's.
  RectTransform& root = ui.Rect(name + "Content", parent, listSize, position);
  auto& shop = root.Owner().Add<Economy::Shop>();
  shop.rewardedAdsLog = &Asset<Economy::WatchedRewardedAdsLog>("WatchedRewardedAdsLog");
  shop.gold = &Asset<Economy::Resource>("Gold");
  shop.freeGoldLog = &Asset<Economy::FreeGoldLog>("FreeGoldLog");
  auto& content = root.Owner().Add<Economy::ShopContentController>();
  content.shopData = &Asset<IAP::ShopData>("ShopData");
  content.noAds = &Asset<IAP::NoAds>("NoAds");
  content.shopPopup = &Asset<UI::Popup>("ShopPopup");
  content.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  content.playerProfile = &Asset<PlayerData::PlayerProfile>("PlayerProfile");

  RectTransform& viewport = ui.Fill(name + "List", root);
  // A clear image draws nothing but gives the viewport a graphic for the pointer, so that a drag
  // can also begin in the gaps between cards.
  viewport.Owner().Add<Engine::Widgets::Image>().color = Engine::Color::Clear();
  viewport.Owner().Add<Engine::Widgets::RectMask>();
  // On the menu's strip a sideways drag over the list turns the page.
  Engine::Widgets::ScrollRect& scroll = strip ? viewport.Owner().Add<UI::ScrollRectNested>()
                                              : viewport.Owner().Add<Engine::Widgets::ScrollRect>();
  // The cast holds because the same test of strip chose a ScrollRectNested above.
  if (strip) static_cast<UI::ScrollRectNested&>(scroll).parentScrollRect = strip;
  scroll.horizontal = false;
  // With anchors and pivot all at the top centre, the cards hang from the viewport's upper edge,
  // and a change of height moves only their lower end.
  RectTransform& cards = ui.Rect(name + "Cards", viewport, {listSize.x, listSize.y});
  cards.SetAnchors({0.5f, 1}, {0.5f, 1});
  cards.SetPivot({0.5f, 1});
  // Cards keep their own heights here. With both fixed cards shown, the free gold card starts 20
  // below the top, the video card at 20 + 170 + 20 = 210, and the next card at 400.
  auto& column = cards.Owner().Add<Engine::Widgets::VerticalLayoutGroup>();
  column.spacing = CardSpacing;
  column.padding.top = CardSpacing;
  column.alignment = Engine::Widgets::Alignment::Top;
  column.expandChildWidth = false;
  column.expandChildHeight = false;
  scroll.content = &cards;
  scroll.viewport = &viewport;
  content.ContentParent = &cards;

  auto& amounts = Asset<Economy::ShopGoldAmounts>("ShopGoldAmounts");
  content.DailyFreeGoldCard = &FreeGoldCard(ui, cards, name, shop, amounts.freeGold);
  content.RewardedVideoCard = &VideoCard(ui, cards, name, shop, amounts.rewardedVideo);

  // The templates stand beside the viewport, under the root, so the column gives them no place and
  // they do not scroll with the cards.
  RectTransform& templates = ui.Rect(name + "CardTemplates", root, {CardWidth, 0});
  content.GoldPrefab = &GoldCard(ui, templates, name + "GoldCard");
  content.NoAdsPrefab = &NoAdsCard(ui, templates, name + "NoAdsCard");
  // These three templates come from the same builder and differ only in name and colour; the
  // controller still keeps a separate reference for each.
  content.BundlePrefab = &BundleCard(ui, templates, name + "BundleCard", CardColor);
  content.SpecialOfferPrefab = &BundleCard(ui, templates, name + "SpecialOfferCard", OfferColor);
  content.DiamondOfferPrefab = &BundleCard(ui, templates, name + "DiamondOfferCard", OfferColor);
  content.ExtendedBundlePrefab = &ExtendedBundleCard(ui, templates, name + "ExtendedBundleCard");
  for (auto* prefab : {content.GoldPrefab.Get(), content.NoAdsPrefab.Get(), content.BundlePrefab.Get(),
                       content.SpecialOfferPrefab.Get(), content.DiamondOfferPrefab.Get(),
                       content.ExtendedBundlePrefab.Get()}) {
    // Only the templates are switched off. The two fixed cards are not in this loop and stay
    // active within the hidden root.
    prefab->SetActive(false);
  }
  root.Owner().SetActive(false);  // the gate shows it

  // The gate is a sibling of the root with the same size and place. As a child it would be
  // inactive along with the root and could not reveal it; for the same reason the wait spinner
  // hangs on the gate.
  RectTransform& gate = ui.Rect(name + "Gate", parent, listSize, position);
  auto& gateController = gate.Owner().Add<Economy::ShopInternetController>();
  gateController.shopContent = &root.Owner();
  // One of these two is null in each use: AddShopPopup passes the popup and no strip, AddShopPage
  // the strip and no popup.
  gateController.openedBy = popup;
  gateController.pageStrip = strip;
  auto& wait = Picture(ui, gate, name + "WaitPanel", {160, 160}, {}, "spinner");
  wait.Owner().SetActive(false);
  gateController.WaitPanel = &wait.Owner();
  return content;
}
}  // namespace

// Builds the popup on a canvas of its own. The name doubles as the key of the popup asset, the
// same asset that ShopContent stores as shopPopup, so changing it here alone would separate the
// two. With a null manager the popup is built all the same but is not added to any list.
void AddShopPopup(Interface& ui, UI::PopupManager* manager) {
  const std::string name = "ShopPopup";
  RectTransform& root = ui.Canvas(name);
  root.Owner().Add<Engine::Audio::AudioSource>();
  // The backdrop fills the canvas and is made before the panel, so it dims what lies behind the
  // popup without covering the panel.
  ui.Fill(name + "Backdrop", root).Owner().Add<Engine::Widgets::Image>().color = Backdrop;
  auto& panelImage = ui.Image(name + "Panel", root, PopupPanelSize, {}, PanelColor);
  Interface::Draw(panelImage, "panel");
  RectTransform& panel = *panelImage.Rectangle();
  ui.Label(name + "Title", panel, {600, 120}, {0, PopupPanelSize.y / 2 - 90}, "Shop", 64);
  auto& popup = root.Owner().Add<UI::PopupController>();
  popup.popup = &Asset<UI::Popup>(name);
  popup.panel = &panel;
  popup.settings = &Asset<Core::Settings>("Settings");
  auto& close = ui.IconButton(name + "Close", panel, {110, 110}, {PopupPanelSize.x / 2 - 75, PopupPanelSize.y / 2 - 75},
                              "icon_close");
  close.OnClick().AddSceneListener(popup, [](auto& on) { on.Close(); });
  popup.negativeButton = &close;
  if (manager) manager->popupControllers.emplace_back(popup);
  // This comes after the popup controller is made, because the gate keeps a pointer to it. The
  // returned content controller is not needed: offer buttons and the connection panels are set for
  // the menu page only.
  ShopContent(ui, panel, name, PopupListSize, {0, -80}, &popup);
}

// Fills an existing page instead of making a canvas, then completes the content controller that
// ShopContent returns with the two references the popup goes without.
void AddShopPage(Interface& ui, RectTransform& page, UI::PageScroller& strip, UI::OfferButtonController* offerButtons) {
  ui.Label("ShopPageTitle", page, {800, 100}, {0, 860}, "Shop", 60);
  auto& content = ShopContent(ui, page, "ShopPage", PageListSize, {0, -60}, nullptr, &strip);
  content.offerButtons = offerButtons;
  // A price press checks the connection: without one a notice says so. No
  // level progress here, so only the panels switch.
  auto& notice = ui.Label("ShopPageNoInternet", page, {900, 120}, {0, 760}, "No connection", 48);
  auto& panels = page.Owner().Add<UI::PanelInternetController>();
  // The notice is a child of the page and not of the hidden root, so it can be seen while the list
  // is not. It is centred at 760 and ends at 700, just above the list's upper edge at 690.
  panels.NoInternetPanel.emplace_back(notice.Owner());
  content._panelInternetController = &panels;
}

}  // namespace Vessik::Scenes
