/*
 * Builds the chest widgets and wires them to assets and controllers, leaving the chest logic to
 * those controllers. The Kinds table drives both entry points, and a kind's name is the stem from
 * which its asset keys and object names are formed. A bar's Open button calls its ChestOpener,
 * which holds the key of the kind's open popup; the controller of that popup in turn holds the key
 * of the claim popup. Bars and popups meet only through these shared assets, so the two can be
 * built by separate calls.
 */
#include "scenes/ChestPopups.h"

#include <string>

#include "economy/Chest.h"
#include "economy/Resource.h"
#include "foundation/Settings.h"
#include "level/LevelProgress.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "scenes/SceneAssets.h"
#include "ui/ChestAmountController.h"
#include "ui/ChestFillImageController.h"
#include "ui/ChestOpenPopupController.h"
#include "ui/ChestOpener.h"
#include "ui/ChestPowerUps.h"
#include "ui/ChestRewardClaimPopupController.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
constexpr glm::vec2 BarSize{440, 120};
constexpr glm::vec2 WideButton{360, 140};
constexpr Engine::Color Track{0.25f, 0.2f, 0.45f, 1};
constexpr Engine::Color Fill{0.99f, 0.8f, 0.3f, 1};

// The chest kinds with a popup: the chest asset, whose name prefixes their
// popup keys, power-up list and objects.
struct ChestKind {
  // Serves whole as the key of the Economy::Chest asset and as a prefix for others: "StarChest"
  // also leads to StarChestOpenPopup, StarChestClaimPopup and StarChestPowerUps. A renamed kind
  // needs all of these assets renamed with it.
  const char* name;
  const char* title;
};
// The order counts: AddChestBars picks entries by index, 0 for the left bar and 1 for the right.
// AddChestPopups loops over the whole table, so a third entry would get its popups but no bar.
constexpr ChestKind Kinds[] = {{"StarChest", "Star chest"}, {"LevelChest", "Level chest"}};

// A decorative picture. It ignores the pointer so that it can't take touches meant for the widgets
// around it, and it is returned for callers that hand it to a controller.
Engine::Widgets::Image& Icon(Interface& ui, const std::string& name, RectTransform& parent, glm::vec2 size,
                             glm::vec2 at, const std::string& sprite) {
  auto& icon = ui.Image(name, parent, size, at, Engine::Color::White());
  Interface::Draw(icon, sprite);
  icon.takesPointer = false;
  return icon;
}

// A chest's bar: its icon, its fill and progress text, and its open button
// on a canvas of its own that the bar switches.
void ChestBar(Interface& ui, RectTransform& canvas, const ChestKind& kind, glm::vec2 at) {
  const std::string name = std::string(kind.name) + "Bar";
  RectTransform& bar = ui.Rect(name, canvas, BarSize);
  Interface::Pin(bar, {0.5f, 1}, at);
  // The x works out at -440 / 2 + 55 = -165, which sets the left edge of the 110 wide icon at
  // -220, flush with the bar's own edge.
  Icon(ui, name + "Icon", bar, {110, 110}, {-BarSize.x / 2 + 55, 0}, "icon_chest");
  // Centred at 60 and 300 wide, the track runs from -90 to 210: 20 clear of the icon's right edge
  // at -110 and 10 short of the bar's edge at 220.
  auto& track = ui.Image(name + "Track", bar, {300, 50}, {60, 0}, Track);
  Interface::Draw(track, "bar");
  auto& fill = ui.Image(name + "Fill", *track.Rectangle(), {300, 50}, {}, Fill);
  Interface::Draw(fill, "bar");
  fill.fillStyle = Engine::Widgets::Image::Fill::Horizontal;
  // Empty until the ChestFillImageController, which gets this image as its mask, sets another
  // amount.
  fill.SetFillAmount(0);
  auto& text = ui.Label(name + "Text", *track.Rectangle(), {300, 50}, {}, "", 36);

  // The opener sits on the same object as the canvas, with the button as its child, so the button
  // can be switched without touching the icon or the progress.
  RectTransform& openerRect = ui.Rect(name + "Opener", bar, BarSize);
  openerRect.Owner().Add<Engine::Widgets::Canvas>();
  auto& opener = openerRect.Owner().Add<UI::ChestOpener>();
  opener.chestOpenPopup = &Asset<UI::Popup>(std::string(kind.name) + "OpenPopup");
  auto& open = ui.Button(name + "Open", openerRect, {180, 90}, {60, -70}, "Open");
  open.OnClick().AddSceneListener(opener, [](auto& on) { on.OpenChest(); });

  auto& progress = bar.Owner().Add<UI::ChestFillImageController>();
  progress.chest = &Asset<Economy::Chest>(kind.name);
  progress.mask = &fill;
  progress.text = &text;
  progress.chestOpener = &opener;
}

// The reward drawn: the gold and the power-up with their counts; claiming is its only way on.
void ClaimPopup(Interface& ui, UI::PopupManager* manager, const std::string& name) {
  auto& popup = ui.Popup(name, Asset<UI::Popup>(name), "Your reward", manager);
  RectTransform& panel = *popup.panel;
  // The negative button comes with every popup made by ui.Popup, so it has to be switched off
  // here; ChestOpenPopup keeps its own and uses it to close.
  RectTransform::Of(*popup.negativeButton)->Owner().SetActive(false);
  auto& reward = popup.Owner().Add<UI::ChestRewardClaimPopupController>();
  Icon(ui, name + "GoldIcon", panel, {220, 220}, {-200, 150}, "icon_gold");
  reward.goldRewardCountText = &ui.Label(name + "GoldCount", panel, {260, 90}, {-200, -20}, "", 64);
  // The hint picture is just what is drawn at first. The controller receives this image along with
  // the count label, while the gold icon is fixed and isn't handed over.
  reward.powerUpImage = &Icon(ui, name + "PowerUpIcon", panel, {220, 220}, {200, 150}, "powerup_hint");
  reward.powerUpRewardCountText = &ui.Label(name + "PowerUpCount", panel, {260, 90}, {200, -20}, "", 64);
  popup.positiveButton = &ui.Button(name + "Claim", panel, WideButton, {0, -300}, "Claim");
}

// Makes a kind's two popups as a pair. The open popup's controller knows the claim popup by its
// asset key and not by the object built here, so claimName must be the same in both places.
void ChestOpenPopup(Interface& ui, UI::PopupManager* manager, const ChestKind& kind, bool inLevel) {
  const std::string name = std::string(kind.name) + "OpenPopup";
  const std::string claimName = std::string(kind.name) + "ClaimPopup";
  ClaimPopup(ui, manager, claimName);
  auto& popup = ui.Popup(name, Asset<UI::Popup>(name), kind.title, manager);
  RectTransform& panel = *popup.panel;
  popup.negativeButton->OnClick().AddSceneListener(popup, [](auto& on) { on.Close(); });
  auto& chest = Asset<Economy::Chest>(kind.name);
  Icon(ui, name + "Chest", panel, {360, 360}, {0, 150}, "icon_chest");
  auto& amount = ui.Label(name + "Amount", panel, {400, 90}, {0, -90}, "", 56);
  amount.Owner().Add<UI::ChestAmountController>().chest = &chest;

  auto& controller = popup.Owner().Add<UI::ChestOpenPopupController>();
  controller.settings = &Asset<Core::Settings>("Settings");
  controller.audioClip = &Asset<Engine::Audio::AudioClip>("ChestOpenSound");
  controller.chest = &chest;
  controller.chestClaimPopup = &Asset<UI::Popup>(claimName);
  controller.gold = &Asset<Economy::Resource>("Gold");
  controller.powerUps = Asset<UI::ChestPowerUps>(std::string(kind.name) + "PowerUps").powerUps;
  // Outside a level these two members keep their defaults, so the controller has neither a failed
  // popup nor level progress to work with.
  if (inLevel) {
    controller.failedPopup = &Asset<UI::Popup>("FailedPopup");
    controller.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  }
  auto& open = ui.Button(name + "Open", panel, WideButton, {0, -300}, "Open");
  open.OnClick().AddSceneListener(controller, [](auto& on) { on.OpenChest(); });
}
}  // namespace

void AddChestBars(Interface& ui, RectTransform& canvas) {
  // Two 440 wide bars centred at -250 and 250 cover -470 to -30 and 30 to 470, which leaves a gap
  // of 60 in the middle.
  ChestBar(ui, canvas, Kinds[0], {-250, -600});
  ChestBar(ui, canvas, Kinds[1], {250, -600});
}

void AddChestPopups(Interface& ui, bool inLevel, UI::PopupManager* manager) {
  // A null manager is only logged: the popups are still built.
  if (!manager) Engine::Log::Info("The chest popups are built without a popup manager: nothing can open them");
  for (const ChestKind& kind : Kinds) ChestOpenPopup(ui, manager, kind, inLevel);
}

}  // namespace Vessik::Scenes
