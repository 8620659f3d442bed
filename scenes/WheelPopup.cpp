/*
 * Builds the prize wheel's popup and the button that opens it. The two meet only through the
 * popup's asset, which is the key given to the popup manager, so the button can be made without
 * the popup at hand. Inside the popup, the spin controller is the centre: it is handed the wheel,
 * the reward controller, the spin button and the prize panel. The wheel gets its prizes from a
 * data asset and two inactive templates to make its slices from.
 */
#include "scenes/WheelPopup.h"

#include <string>

#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "economy/UnlimitedLives.h"
#include "scenes/SceneAssets.h"
#include "ui/PiecePrefabController.h"
#include "ui/PickerWheel.h"
#include "ui/PickerWheelRewardController.h"
#include "ui/PopupSortingOrder.h"
#include "ui/SpinWheelPopupController.h"
#include "ui/WheelDatas.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
// The radius of 340 sets the other offsets: the piece visuals are centred at 210, the separators
// are 330 long and the pointer sits at 360, just over the rim.
constexpr float WheelDiameter = 680;
constexpr float WheelY = 0;
constexpr Engine::Color DiscColor{0.99f, 0.8f, 0.3f, 1};
constexpr Engine::Color LineColor{0.55f, 0.3f, 0.1f, 1};

// One piece, kept inactive as the template: a centre point whose first
// child, the visual, stands out towards the rim.
Engine::SceneObject& PieceTemplate(Interface& ui, RectTransform& parent, const std::string& name) {
  RectTransform& piece = ui.Rect(name + "Piece", parent, {0, 0});
  // The parent has no size and lies at the wheel's centre, so turning it swings this visual round
  // the rim. At 186 tall it spans 117 to 303 from the centre, inside the radius of 340.
  RectTransform& visual = ui.Rect(name + "PieceVisual", piece, {112, 186}, {0, WheelDiameter / 2 - 130});
  auto& shows = visual.Owner().Add<UI::PiecePrefabController>();
  shows.icon = &ui.Image(name + "PieceIcon", visual, {90, 90}, {0, 40}, Engine::Color::White());
  Interface::Draw(*shows.icon, "icon_gold");
  shows.icon->takesPointer = false;
  // The texts start empty, to be filled for each prize.
  shows.label = &ui.Label(name + "PieceLabel", visual, {150, 40}, {0, -20}, "", 24);
  shows.amount = &ui.Label(name + "PieceAmount", visual, {150, 44}, {0, -60}, "", 32);
  piece.Owner().SetActive(false);
  return piece.Owner();
}

// A separator from the centre to the rim, kept inactive as the template.
Engine::SceneObject& LineTemplate(Interface& ui, RectTransform& parent, const std::string& name) {
  auto& line = ui.Image(name + "Line", parent, {6, WheelDiameter / 2 - 10}, {}, LineColor);
  Interface::Draw(line, "bar");
  line.takesPointer = false;
  // The pivot is the middle of the bottom end, so the line starts at the wheel's centre and turns
  // about it; a central pivot would make it a diameter's middle part.
  line.Rectangle()->SetPivot({0.5f, 0});
  line.Owner().SetActive(false);
  return line.Owner();
}

UI::PickerWheel& Wheel(Interface& ui, RectTransform& panel, const std::string& name) {
  RectTransform& whole = ui.Rect(name + "Wheel", panel, {WheelDiameter, WheelDiameter}, {0, WheelY});
  auto& disc = ui.Image(name + "Disc", whole, {WheelDiameter, WheelDiameter}, {}, DiscColor);
  Interface::Draw(disc, "circle");
  disc.takesPointer = false;
  // Pieces and lines are children of the disc, so they turn with it. The pointer is a child of
  // `whole` and stays still.
  RectTransform& pieces = ui.Rect(name + "Pieces", *disc.Rectangle(), {0, 0});
  RectTransform& lines = ui.Rect(name + "Lines", *disc.Rectangle(), {0, 0});
  auto& pointer = ui.Image(name + "Pointer", whole, {70, 90}, {0, WheelDiameter / 2 + 20}, Engine::Color::White());
  Interface::Draw(pointer, "icon_rank_arrow");
  pointer.takesPointer = false;
  pointer.transform().SetLocalAngles({0, 0, 180});  // pointing down at the piece it shows

  auto& wheel = whole.Owner().Add<UI::PickerWheel>();
  wheel.wheelDatas = &Asset<UI::WheelDatas>("WheelDatas");
  wheel.pickerWheelTransform = &whole;
  wheel.wheelCircle = disc.Rectangle();
  wheel.wheelPiecesParent = &pieces;
  wheel.linesParent = &lines;
  // The template is itself a child of `pieces`, as the line's is of `lines`: code that counts or
  // clears those children will meet it too.
  wheel.wheelPiecePrefab = &PieceTemplate(ui, pieces, name);
  wheel.linePrefab = &LineTemplate(ui, lines, name);
  return wheel;
}

// The prize panel over the wheel, shrunk away until a prize is shown.
void RewardPanel(Interface& ui, RectTransform& panel, const std::string& name, UI::SpinWheelPopupController& popup) {
  auto& board = ui.Image(name + "Reward", panel, {520, 420}, {0, WheelY}, Engine::Color::White());
  Interface::Draw(board, "panel_framed");
  board.takesPointer = false;
  RectTransform& rect = *board.Rectangle();
  popup.rewardIcon = &ui.Image(name + "RewardIcon", rect, {180, 180}, {0, 70}, Engine::Color::White());
  Interface::Draw(*popup.rewardIcon, "icon_gold");
  popup.rewardIcon->takesPointer = false;
  popup.label = &ui.Label(name + "RewardLabel", rect, {480, 70}, {0, -60}, "", 44);
  popup.amount = &ui.Label(name + "RewardAmount", rect, {480, 70}, {0, -140}, "", 52);
  // Hidden by scale and not by switching it off, so the object stays active and only needs scaling
  // up to appear.
  rect.SetLocalScale(glm::vec3(0));
  popup.reward = &rect;
}
}  // namespace

void BuildWheelPopup(Interface& ui, UI::PopupManager& manager) {
  const std::string name = "SpinWheelPopup";
  auto& popup = ui.Popup(name, Asset<UI::Popup>(name), "Prize wheel", manager);
  RectTransform& panel = *popup.panel;
  // Closed through the manager, which also ends the prize's confetti.
  Engine::ObjectRef<UI::Popup> key(Asset<UI::Popup>(name));
  // The key is captured by value because the listener outlives this function. With no manager
  // alive the click does nothing.
  popup.negativeButton->OnClick().AddSceneListener(popup, [key](auto&) {
    if (auto* popups = UI::PopupManager::Instance()) popups->Hide(key.Get());
  });

  // Holds the asset behind each kind of prize, so a new kind needs a field here as well as an
  // entry in the wheel's data.
  auto& rewards = popup.Owner().Add<UI::PickerWheelRewardController>();
  rewards.gold = &Asset<Economy::Resource>("Gold");
  rewards.life = &Asset<Economy::Resource>("Lives");
  rewards.hint = &Asset<Economy::PowerUp>("HintPowerUp");
  rewards.freezeTime = &Asset<Economy::PowerUp>("FreezeTimePowerUp");
  rewards.magnet = &Asset<Economy::PowerUp>("MagnetPowerUp");
  rewards.extraTime = &Asset<Economy::PowerUp>("ExtraTimePowerUp");
  rewards.unlimitedLives = &Asset<Economy::UnlimitedLives>("UnlimitedLives");

  auto& controller = popup.Owner().Add<UI::SpinWheelPopupController>();
  controller.pickerWheelRewardController = &rewards;
  controller.pickerWheel = &Wheel(ui, panel, name);
  auto& spin = ui.Button(name + "Spin", panel, {420, 140}, {0, -430}, "Spin");
  controller.uiSpinButton = &spin;
  controller.uiSpinButtonText = spin.notInteractableText;
  controller.animDelayDuration = 1;
  // Fills the remaining fields of the controller: the icon, the label, the amount and the panel
  // itself.
  RewardPanel(ui, panel, name, controller);
}

void AddWheelButton(Interface& ui, RectTransform& homeCanvas) {
  auto& open = ui.IconButton("WheelButton", homeCanvas, {140, 140}, {}, "icon_gold");
  // Fixed to the canvas's top right corner, 100 in and 320 down, so it keeps its place on other
  // screen shapes.
  Interface::Pin(*RectTransform::Of(open), {1, 1}, {-100, -320});
  // Must name the same asset as BuildWheelPopup, or the manager is asked for another popup.
  Engine::ObjectRef<UI::Popup> key(Asset<UI::Popup>("SpinWheelPopup"));
  open.OnClick().AddListener(open, [key] {
    // The manager is looked up at the click, not when the button is made, so it may come into
    // being later.
    if (auto* popups = UI::PopupManager::Instance()) popups->Show(key.Get(), {}, {}, UI::PopupSortingOrder::Default);
  });
}

}  // namespace Vessik::Scenes
