/*
 * Builds the small widgets that show the player's gold, lives, stars and level, and the marks and
 * hints around buttons. The counters share one path: a plate with a label is made, an icon may be
 * added, and a text controller on the label's object is given the asset to show, so no live number
 * is written here. The functions keep no state between calls; the widgets belong to the scene.
 * LevelTitle works the other way round and looks for a widget that a finished popup already has.
 */
#include "scenes/MenuCounters.h"

#include <string>

#include "board/TavolinGameInfoController.h"
#include "economy/Resource.h"
#include "foundation/UserData.h"
#include "level/LevelProgress.h"
#include "platform/engine/Log.h"
#include "scenes/SceneAssets.h"
#include "ui/AppNameSetterForText.h"
#include "ui/BannerAreaController.h"
#include "ui/BeatingAnimation.h"
#include "ui/CollectedStarTextController.h"
#include "ui/ItemsRolling.h"
#include "ui/LevelTextController.h"
#include "ui/NotificationMarkAnimator.h"
#include "ui/PowerUpPopupTitleController.h"
#include "ui/ProgressiveGameInfoTextController.h"
#include "ui/ResourceAmountTextController.h"
#include "ui/ResourceTextController.h"
#include "ui/TavolinInfoCardBarProgress.h"
#include "ui/TopRowSafeAreaAdapter.h"
#include "ui/UnlockHintAni.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
// The icon and label offsets are tuned to this size. Measured from its centre the plate reaches
// from -100 to 100; the icon, 70 wide at -62, covers -97 to -27, and the label, 130 wide at 25,
// covers -40 to 90.
constexpr glm::vec2 CounterSize{200, 90};
constexpr Engine::Color Plate{0.15f, 0.2f, 0.35f, 0.85f};
constexpr Engine::Color BarFill{1, 0.75f, 0.2f, 1};

// A plate pinned to the top of `row` with an optional icon on its left and a white label.
Engine::Widgets::Text& CounterPlate(Interface& ui, RectTransform& row, const std::string& name, glm::vec2 offset,
                                    RectTransform*& plate) {
  auto& background = ui.Image(name, row, CounterSize, {}, Plate);
  Interface::Draw(background, "button_round");
  background.takesPointer = false;  // a display: what lies under it stays tappable
  // Set before the label is made, because the label becomes a child of the plate; the caller reads
  // the same pointer after the call.
  plate = background.Rectangle();
  // The anchor is the middle of the row's top edge, so a y of -150 lies below that edge.
  Interface::Pin(*plate, {0.5f, 1}, offset);
  // The "0" stands only until the controller that the caller adds writes the amount.
  auto& label = ui.Label(name + "Text", *plate, {130, 80}, {25, 0}, "0", 44);
  label.color = Engine::Color::White();
  return label;
}

// Places a picture at the left end of a plate made by CounterPlate. It ignores the pointer like
// the plate itself, so the whole counter lets taps through. The returned image matters only to the
// gold counter, which makes it turn.
Engine::Widgets::Image& CounterIcon(Interface& ui, RectTransform& plate, const std::string& name,
                                    const std::string& sprite) {
  auto& icon = ui.Image(name, plate, {70, 70}, {-62, 0}, Engine::Color::White());
  Interface::Draw(icon, sprite);
  icon.takesPointer = false;
  return icon;
}
}  // namespace

// Stretches a row over the canvas and leaves its shift to the adapter. Whatever should move clear
// of the unsafe area has to be a child of this row, not of the canvas.
RectTransform& SafeTopRow(Interface& ui, RectTransform& canvas) {
  RectTransform& row = ui.Fill("TopRow", canvas);
  row.Owner().Add<UI::TopRowSafeAreaAdapter>();
  return row;
}

// Joins plate, label and coin, and binds the label to the "Gold" resource. It returns the plate,
// not the label, because the main menu uses that rectangle as the target of its coin flights.
RectTransform& GoldCounter(Interface& ui, RectTransform& row, glm::vec2 offset) {
  RectTransform* plate = nullptr;
  auto& label = CounterPlate(ui, row, "GoldCounter", offset, plate);
  label.Owner().Add<UI::ResourceAmountTextController>().resource = &Asset<Economy::Resource>("Gold");
  // The coin turns about its upright axis.
  auto& coin = CounterIcon(ui, *plate, "GoldCounterIcon", "icon_gold");
  // The component sits on the plate and is told which objects to turn, so the plate and its number
  // stay still.
  plate->Owner().Add<UI::ItemsRolling>().items.emplace_back(coin.Owner());
  return *plate;
}

// Built like the gold counter, but with a different text controller and an icon that stays still.
// The main menu passes the returned plate on to the lives area.
RectTransform& LifeCounter(Interface& ui, RectTransform& row, glm::vec2 offset) {
  RectTransform* plate = nullptr;
  auto& label = CounterPlate(ui, row, "LivesCounter", offset, plate);
  label.Owner().Add<UI::ResourceTextController>().resource = &Asset<Economy::Resource>("Lives");
  CounterIcon(ui, *plate, "LivesCounterIcon", "icon_life");
  return *plate;
}

// Has no separate icon, so the label takes over the icon's room: it grows from 130 to 180 wide and
// moves from x 25 back to the centre, covering -90 to 90 of the plate.
RectTransform& StarCounter(Interface& ui, RectTransform& row, glm::vec2 offset) {
  RectTransform* plate = nullptr;
  auto& label = CounterPlate(ui, row, "StarCounter", offset, plate);
  label.Rectangle()->SetSizeDelta({180, 80});
  label.Rectangle()->SetAnchoredPosition({0, 0});
  // The star is drawn inline, before the number.
  label.Owner().Add<UI::CollectedStarTextController>().starResource = &Asset<Economy::Resource>("LevelStars");
  return *plate;
}

// Both labels start empty and are filled by the controllers on their objects. The main menu passes
// its home page as `canvas`, so the texts slide with that page. The level line, 90 high at -300,
// ends at -345, which leaves 15 units above the play button, whose top is at -360.
void HomeTexts(Interface& ui, RectTransform& canvas) {
  auto& title = ui.Label("AppNameText", canvas, {900, 160}, {0, 560}, "", 110);
  title.color = Engine::Color::White();
  title.Owner().Add<UI::AppNameSetterForText>();
  auto& level = ui.Label("LevelText", canvas, {520, 90}, {0, -300}, "", 60);
  level.color = Engine::Color::White();
  level.Owner().Add<UI::LevelTextController>().levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
}

// Reads the button's position and size once, so call it after the button has its final place. A
// button 520 wide at (0, -450) puts the hint's rest point at (350, -490): half the width plus 90
// to the right, and 40 down. The button's parent is cast without a check and must be a
// RectTransform.
void BeatingPlay(Interface& ui, UI::ButtonWithJumpAnimation& play) {
  RectTransform& button = *RectTransform::Of(play);
  button.Owner().Add<UI::BeatingAnimation>();
  // Beside the button, so the beat does not carry it.
  RectTransform& rest = ui.Rect("PlayHint", *static_cast<RectTransform*>(button.Parent()), {0, 0},
                                button.AnchoredPosition() + glm::vec2(button.SizeDelta().x / 2 + 90, -40));
  // The hand hangs under the fixed rest point and carries the animation itself, so its motion
  // starts from a place that stays put.
  auto& hand = ui.Image("PlayHintHand", rest, {110, 150}, {0, 60}, Engine::Color::White());
  Interface::Draw(hand, "hand");
  hand.takesPointer = false;
  hand.Owner().Add<UI::UnlockHintAni>();
}

// The mark is a child of the button and follows its motion. Its offset is 0.4 of the button's
// size: on a button of 140 that is 56 right and up, so a mark of 56 covers 28 to 84 and sticks out
// 14 past the edge at 70.
void Badge(Interface& ui, UI::ButtonWithJumpAnimation& button) {
  RectTransform& rect = *RectTransform::Of(button);
  auto& mark = ui.Image(rect.Owner().Name() + "Badge", rect, {56, 56}, rect.SizeDelta() * 0.4f, Engine::Color::White());
  Interface::Draw(mark, "badge");
  mark.takesPointer = false;
  mark.Owner().Add<UI::NotificationMarkAnimator>();
}

// Builds the header on a canvas of its own, so the caller passes no parent. The widgets come first
// and the controller last, because the controller is given the addresses of the title and the
// picture.
void LevelInfoHeader(Interface& ui) {
  RectTransform& canvas = ui.Canvas("LevelInfoCanvas", 8);
  auto& background = ui.Image("LevelInfoHeader", canvas, {300, 150}, {}, Plate);
  Interface::Draw(background, "panel_header");
  background.takesPointer = false;
  RectTransform& header = *background.Rectangle();
  Interface::Pin(header, {0, 1}, {180, -270});
  auto& picture = ui.Image("LevelInfoImage", header, {80, 80}, {-95, 15}, Engine::Color::White());
  Interface::Draw(picture, "powerup_hint");  // until the edition's own is written
  picture.takesPointer = false;
  auto& title = ui.Label("LevelInfoHeaderText", header, {190, 60}, {40, 35}, "", 40);
  title.color = Engine::Color::White();
  auto& level = ui.Label("LevelInfoText", header, {190, 50}, {40, -15}, "", 34);
  level.color = Engine::Color::White();
  auto& levelText = level.Owner().Add<UI::ProgressiveGameInfoTextController>();
  levelText.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  levelText.explanationText = "Level";
  auto& bar = ui.Image("LevelInfoBar", header, {260, 22}, {0, -55}, BarFill);
  Interface::Draw(bar, "bar");
  bar.takesPointer = false;
  // The image keeps its full 260 width and shows a share of it from one side, which lets the
  // component below show progress without resizing the bar.
  bar.fillStyle = Engine::Widgets::Image::Fill::Horizontal;
  bar.Owner().Add<UI::TavolinInfoCardBarProgress>().levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");

  auto& info = header.Owner().Add<Tavolin::TavolinGameInfoController>();
  info.userData = &Asset<Core::UserData>("UserData");
  info.LevelInfoHeaderText = &title;
  info.LevelInfoImage = &picture;
  // One sprite for each edition, all made at the picture's own 80 by 80 so that a swap leaves the
  // layout alone.
  info.QuorrelLevelInfoImage = Interface::MakeSprite("icon_crown", {80, 80});
  info.TavolinLevelInfoImage = Interface::MakeSprite("powerup_hint", {80, 80});
  info.PalomirLevelInfoImage = Interface::MakeSprite("powerup_hint_palomir", {80, 80});
}

void BannerArea(Interface& ui, RectTransform& canvas) {
  ui.Fill("BannerArea", canvas).Owner().Add<UI::BannerAreaController>();
}

// Finds the title by name, the popup's own name plus "Title", among the grandchildren of the
// panel, so the popup must be fully built first. A popup named "LevelPopup" needs a
// "LevelPopupTitle" exactly two levels below its panel. If several match, the last one wins. With
// no match it logs a warning and leaves the popup as it was.
void LevelTitle(UI::PopupController& popup) {
  const std::string name = popup.Owner().Name() + "Title";
  Engine::SceneObject* title = nullptr;
  for (Engine::Transform* plate : popup.panel->Children()) {
    for (Engine::Transform* child : plate->Children()) {
      if (child->Owner().Name() == name) title = &child->Owner();
    }
  }
  if (!title) {
    Engine::Log::Warning("The popup {} has no title to show the level in", popup.Owner().Name());
    return;
  }
  title->Add<UI::PowerUpPopupTitleController>().levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
}

}  // namespace Vessik::Scenes
