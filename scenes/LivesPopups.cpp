/*
 * Builds the two forms of the life popup and the lives area around the life counter. Each popup
 * carries a LifeMenu that holds the lives, the gold and the price, and its close, refill and video
 * buttons call into that menu. Price text, purchase gate and loading circle are linked to the same
 * menu, so it is created before them. The lives area puts the ordinary and the unlimited display
 * in the same place and hands both to one controller.
 */
#include "scenes/LivesPopups.h"

#include <string>

#include "economy/Costs.h"
#include "economy/FreeLifeLog.h"
#include "economy/Resource.h"
#include "economy/UnlimitedLives.h"
#include "scenes/SceneAssets.h"
#include "ui/BuyFullLivesButtonController.h"
#include "ui/LifeAddButtonController.h"
#include "ui/LifeAddRemainingTimeTextController.h"
#include "ui/LifeMenu.h"
#include "ui/LifePopupGetFullLivesButtonTextController.h"
#include "ui/UnlimitedLivesAreaController.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
constexpr glm::vec2 OfferSize{520, 140};
constexpr Engine::Color UnlimitedHeart{1, 0.8f, 0.2f, 1};

// A white tint leaves the sprite in its own colours. The icon ignores the pointer, so a tap on it
// reaches the button beneath.
Engine::Widgets::Image& Icon(Interface& ui, const std::string& name, RectTransform& parent, glm::vec2 size,
                             glm::vec2 at, const std::string& sprite) {
  auto& icon = ui.Image(name, parent, size, at, Engine::Color::White());
  Interface::Draw(icon, sprite);
  icon.takesPointer = false;
  return icon;
}

// One form of the life popup: a full set for gold, one life for a video.
// Its close button is its negative button (the road the opener gives for
// declining); no button is its positive one, since buying restarts a level
// itself.
void LifePopup(Interface& ui, UI::PopupManager& manager, const std::string& name, std::string title, std::string line) {
  // `name` serves twice, as the prefix of the object names and as the key of the popup asset, so
  // an asset must exist under that same name.
  auto& popup = ui.Popup(name, Asset<UI::Popup>(name), std::move(title), manager);
  RectTransform& panel = *popup.panel;
  auto& menu = popup.Owner().Add<UI::LifeMenu>();
  menu.freeLifeLog = &Asset<Economy::FreeLifeLog>("FreeLifeLog");
  menu.life = &Asset<Economy::Resource>("Lives");
  menu.gold = &Asset<Economy::Resource>("Gold");
  // The price is looked up once per popup, while it is being built.
  menu.fullLivesCost = Asset<Economy::Costs>("Costs").FullLivesCost();
  popup.negativeButton->OnClick().AddSceneListener(menu, [](auto& on) { on.Close(); });

  Icon(ui, name + "Heart", panel, {260, 260}, {0, 260}, "icon_life");
  ui.Label(name + "Line", panel, {780, 90}, {0, 90}, std::move(line), 44);
  auto& nextLife = ui.Label(name + "NextLife", panel, {400, 80}, {0, 10}, "", 44);
  nextLife.Owner().Add<UI::LifeAddRemainingTimeTextController>();

  auto& buy = ui.Button(name + "BuyFullLives", panel, OfferSize, {0, -150}, "Refill");
  RectTransform& buyRect = *RectTransform::Of(buy);
  // The caption moves left to make room on the 520-wide button: the coin is centred at 70, and the
  // price, 160 wide at 180, ends at the right edge, 260.
  RectTransform::Of(*buy.notInteractableText)->SetAnchoredPosition({-110, 4});
  Icon(ui, name + "BuyFullLivesCoin", buyRect, {76, 76}, {70, 4}, "icon_gold");
  auto& cost = ui.Label(name + "BuyFullLivesCost", buyRect, {160, 90}, {180, 4}, "");
  cost.color = Engine::Color::White();
  cost.Owner().Add<UI::LifePopupGetFullLivesButtonTextController>().lifeMenu = &menu;
  // The gate sits on the refill button's own object and is given the same gold and menu as the
  // purchase itself.
  auto& gate = buy.Owner().Add<UI::BuyFullLivesButtonController>();
  gate.gold = menu.gold;
  gate.lifeMenu = &menu;
  buy.OnClick().AddSceneListener(menu, [](auto& on) { on.BuyFullLives(); });

  auto& video = ui.Button(name + "Video", panel, OfferSize, {0, -330}, "+" + Interface::Lives(1) + " for a video");
  // Half the button's width and half its height give {260, 70}, so the mark is centred on the
  // top-right corner.
  Icon(ui, name + "VideoMark", *RectTransform::Of(video), {70, 70}, {OfferSize.x / 2, 70}, "icon_video");
  video.OnClick().AddSceneListener(menu, [](auto& on) { on.ShowRewardedAdToAddLife(); });
  // The circle has the video button's centre and is made after it, so it lies over the button when
  // shown. It starts hidden, and the menu gets its object to switch.
  auto& circle = Icon(ui, name + "LoadingCircle", panel, {160, 160}, {0, -330}, "spinner");
  circle.Owner().SetActive(false);
  menu.loadingCircle = &circle.Owner();
}
}  // namespace

// The two forms share all their wiring and differ in name, title and line of text.
void BuildLifePopups(Interface& ui, UI::PopupManager& manager) {
  LifePopup(ui, manager, "LifePopup", "Lives", "Refill your lives");
  LifePopup(ui, manager, "LifePopupExtended", "Out of lives", "No lives left");
}

void AddLivesArea(Interface& ui, RectTransform& lifeCounter) {
  RectTransform& area = ui.Fill("LivesArea", lifeCounter);
  auto& unlimitedHeart = Icon(ui, "UnlimitedLifeIcon", area, {70, 70}, {-62, 0}, "icon_life");
  unlimitedHeart.color = UnlimitedHeart;
  auto& nextLife = ui.Label("LifeRemainingTime", area, {200, 50}, {0, -75}, "", 36);
  nextLife.color = Engine::Color::White();
  nextLife.Owner().Add<UI::LifeAddRemainingTimeTextController>();
  // This label has the same place and size as the one above, so just one of them should show at a
  // time. The unlimited one is switched off at the end of the build, which leaves the ordinary one
  // visible.
  auto& unlimitedTime = ui.Label("UnlimitedLivesTime", area, {200, 50}, {0, -75}, "", 36);
  unlimitedTime.color = UnlimitedHeart;

  auto& add = ui.IconButton("AddLifeButton", area, {64, 64}, {105, 0}, "icon_plus");
  auto& addLife = add.Owner().Add<UI::LifeAddButtonController>();
  // This relies on the icon being the first child of the button. A child placed before it would be
  // taken for the icon instead.
  addLife.icon = &RectTransform::Of(add)->Child(0).Owner();
  add.OnClick().AddSceneListener(addLife, [](auto& on) { on.OnClick(); });

  auto& unlimited = area.Owner().Add<UI::UnlimitedLivesAreaController>();
  unlimited.unlimitedLives = &Asset<Economy::UnlimitedLives>("UnlimitedLives");
  unlimited.unlimitedTimeCounter = &unlimitedTime;
  unlimited.standardCounter = &nextLife;
  unlimited.unlimitedLifeObject = &unlimitedHeart.Owner();
  unlimited.addLifeButton = &add.Owner();
  unlimitedHeart.Owner().SetActive(false);
  unlimitedTime.Owner().SetActive(false);
}

}  // namespace Vessik::Scenes
