/*
 * Builds the widgets shown over the board during a level and wires each to the controller that
 * drives it. BuildHeadUpDisplay calls the local builders in turn; each makes its objects through
 * Interface, adds a controller, and gives it the widgets and named assets it works on. Little
 * passes between the builders: the countdown's clock icon goes to the extra-time animation, and
 * the hint button's controller goes to HintButton. The assets must be loaded beforehand, since
 * each builder looks them up at once. Separate canvases with sorting orders 5, 8, 10, 40 and 50
 * set the layering, from the frost to the loading overlay.
 */
#include "scenes/HeadUpDisplay.h"

#include "board/PairHintTavolinController.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "foundation/Settings.h"
#include "level/LevelProgress.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Game.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/MenuCounters.h"
#include "scenes/SceneAssets.h"
#include "ui/ComboBarController.h"
#include "ui/ExtraTimeAnimCanvasController.h"
#include "ui/FreezeEffectController.h"
#include "ui/GameLoadingCanvasController.h"
#include "ui/HintButtonAnimationController.h"
#include "ui/HintEffectController.h"
#include "ui/LevelTimerController.h"
#include "ui/PauseButtonController.h"
#include "ui/PowerUpButtonController.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
// Negative because y grows upwards and the widgets are pinned to the top edge. The pause button,
// countdown and gold counter share this row, and the combo bar hangs 110 below it, at -210.
constexpr float TopRow = -100;    // from the screen's top edge
constexpr float ButtonRow = 115;  // from the bottom edge: below the rack, clear of the heap
constexpr glm::vec2 PowerUpSize{150, 150};
constexpr Engine::Color Plate{0.15f, 0.2f, 0.35f, 0.85f};
constexpr Engine::Color ComboFill{1, 0.6f, 0.1f, 1};
// The alpha is 0, so the overlay starts out invisible; the tint is set here and the strongest
// alpha, 0.45, is given to the freeze controller.
constexpr Engine::Color Frost{0.7f, 0.9f, 1, 0};
constexpr Engine::Color Loading{0.96f, 0.92f, 0.84f, 1};


// The button has a canvas of its own, and the controller sits on that canvas's object, not on the
// button. It is handed both, along with the popup and the level progress.
void PauseButton(Interface& ui) {
  RectTransform& canvas = ui.Canvas("PauseButtonCanvas", 10);
  auto& button = ui.IconButton("PauseButton", canvas, {140, 140}, {}, "icon_pause");
  Interface::Pin(*RectTransform::Of(button), {0, 1}, {100, TopRow});
  auto& pause = canvas.Owner().Add<UI::PauseButtonController>();
  pause.popup = &Asset<UI::Popup>("PausePopup");
  pause.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  // Interface::Canvas returns the rectangle, so the Canvas component it added has to be fetched
  // from the same object.
  pause.pauseButtonCanvas = canvas.Owner().Get<Engine::Widgets::Canvas>();
  pause.pauseButton = &button;
  button.OnClick().AddSceneListener(pause, [](auto& on) { on.PauseGame(); });
}

// The countdown; returns its clock icon, the extra-time flight's target.
RectTransform& Countdown(Interface& ui, RectTransform& canvas) {
  auto& background = ui.Image("LevelTimerBackground", canvas, {320, 110}, {}, Plate);
  Interface::Pin(*background.Rectangle(), {0.5f, 1}, {0, TopRow});
  Interface::Draw(background, "button_round");
  background.takesPointer = false;  // a display: the toys under it stay tappable
  auto& icon = ui.Image("LevelTimerIcon", *background.Rectangle(), {90, 90}, {-110, 0}, Engine::Color::White());
  Interface::Draw(icon, "icon_clock");
  icon.takesPointer = false;
  auto& label = ui.Label("LevelTimer", *background.Rectangle(), {200, 100}, {40, 0}, "", 64);
  label.color = Engine::Color::White();
  // The controller lives on the label's object, with the background passed in separately. The
  // label starts empty, with no time written here.
  auto& timer = label.Owner().Add<UI::LevelTimerController>();
  timer.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  timer.background = &background;
  return *icon.Rectangle();
}

// The plate and its fill use the same sprite; the fill is 10 units smaller each way, which leaves
// a rim of the plate showing.
void ComboBar(Interface& ui, RectTransform& canvas) {
  auto& plate = ui.Image("ComboBar", canvas, {300, 60}, {}, Plate);
  Interface::Pin(*plate.Rectangle(), {0.5f, 1}, {0, TopRow - 110});
  Interface::Draw(plate, "bar");
  plate.takesPointer = false;
  auto& fill = ui.Image("ComboBarFill", *plate.Rectangle(), {290, 50}, {}, ComboFill);
  Interface::Draw(fill, "bar");
  fill.takesPointer = false;
  // Set to horizontal filling so that the bar can be shown partly full along its width without
  // resizing the rectangle.
  fill.fillStyle = Engine::Widgets::Image::Fill::Horizontal;
  auto& label = ui.Label("ComboText", *plate.Rectangle(), {200, 60}, {}, "X1", 44);
  label.color = Engine::Color::White();
  auto& combo = plate.Rectangle()->Owner().Add<UI::ComboBarController>();
  combo.comboText = &label;
  combo.comboImage = &fill;
}

// Builds one power-up button and returns its controller so that the caller can add to it. All
// object names derive from the power-up: "HintPowerUp" gives "HintPowerUpButton",
// "HintPowerUpButtonIcon", "HintPowerUpButtonCount" and so on. The controller keeps the power-up's
// address, so the asset must outlive the button.
UI::PowerUpButtonController& PowerUpButton(Interface& ui, RectTransform& canvas, Economy::PowerUp& powerUp, float x) {
  const std::string name = powerUp.Name() + "Button";
  auto& button = ui.Button(name, canvas, PowerUpSize, {}, "");
  RectTransform& rect = *RectTransform::Of(button);
  Interface::Pin(rect, {0.5f, 0}, {x, ButtonRow});
  auto& icon = ui.Image(name + "Icon", rect, {110, 110}, {0, 6}, Engine::Color::White());
  icon.sprite = Interface::MakeSprite(powerUp.Sprite(), {110, 110});
  // The icon covers most of the button, so it must let touches through to the button beneath it.
  icon.takesPointer = false;
  auto& controller = rect.Owner().Add<UI::PowerUpButtonController>();
  controller.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  controller.powerUp = &powerUp;
  controller.powerUpIcon = &icon;
  controller.lockedIcon = Interface::MakeSprite("powerup_locked", {110, 110});
  controller.powerUpCountText = &ui.Label(name + "Count", rect, {70, 50}, {52, -52}, "");
  // Under the lock of the locked icon, not over it.
  controller.powerUpLevelText = &ui.Label(name + "Level", rect, {140, 80}, {0, -22}, "", 30);
  auto& buy = ui.Button(name + "Buy", rect, {60, 60}, {-55, -55}, "+");
  // The plus is a button of its own inside the larger one, and its click goes to the same
  // controller, as a purchase.
  buy.OnClick().AddSceneListener(controller, [](auto& on) { on.BuyInGamePowerUp(); });
  controller.buyPowerUpButton = &RectTransform::Of(buy)->Owner();
  controller.buyPowerUpPopup = &Asset<UI::Popup>("Buy" + powerUp.Name() + "Popup");
  controller.gold = &Asset<Economy::Resource>("Gold");
  return controller;
}

// The hint button hears the rack's hint state and pulses when the rack's hint task asks.
void HintButton(UI::PowerUpButtonController& button) {
  // Both components go on the button's own object. The relay copies the power-up from the
  // controller, so PowerUpButton must have set it first.
  auto& relay = button.Owner().Add<Tavolin::PairHintTavolinController>();
  relay.powerUp = button.powerUp;
  button.Owner().Add<UI::Animations::HintButtonAnimationController>().button = RectTransform::Of(button);
}

void PowerUpEffects(Interface& ui, RectTransform& canvas) {
  // A rectangle of no size: the object draws nothing and is there to carry the audio source and
  // the controller.
  auto& hint = ui.Rect("HintEffect", canvas, {0, 0}).Owner();
  hint.Add<Engine::Audio::AudioSource>();
  auto& sound = hint.Add<UI::HintEffectController>();
  sound.hintPowerUp = &Asset<Economy::PowerUp>("HintPowerUp");
  sound.audioClip = &Asset<Engine::Audio::AudioClip>("HintSound");
  sound.settings = &Asset<Core::Settings>("Settings");

  RectTransform& frostCanvas = ui.Canvas("FrostCanvas", 5);
  auto& frost = ui.Fill("FrostOverlay", frostCanvas);
  auto& image = frost.Owner().Add<Engine::Widgets::Image>();
  image.color = Frost;
  // The overlay spans the whole screen, so taking the pointer would keep touches from the toys
  // while it is up.
  image.takesPointer = false;
  frostCanvas.Owner().Add<Engine::Audio::AudioSource>();
  auto& effect = frostCanvas.Owner().Add<UI::FreezeEffectController>();
  effect.fadeIn = true;
  effect.maxAlpha = 0.45f;
  effect.freezePowerUp = &Asset<Economy::PowerUp>("FreezeTimePowerUp");
  effect.audioClip = &Asset<Engine::Audio::AudioClip>("FreezeSound");
  effect.settings = &Asset<Core::Settings>("Settings");
}

// Takes the countdown's icon as the target of the flight. The icon and the resting point are both
// placed at {0, 200}; the empty rectangle keeps that position on record while the icon itself
// moves.
void ExtraTimeAnimation(Interface& ui, RectTransform& timerIcon) {
  RectTransform& canvas = ui.Canvas("ExtraTimeAnimCanvas", 40);
  RectTransform& rest = ui.Rect("ExtraTimeRest", canvas, {0, 0}, {0, 200});
  auto& icon = ui.Image("ExtraTimeIcon", canvas, {260, 260}, {0, 200}, Engine::Color::White());
  Interface::Draw(icon, "powerup_extra_time");
  icon.takesPointer = false;
  // Scaled to nothing, so the icon is not seen until something scales it up.
  icon.Rectangle()->SetLocalScale(glm::vec3(0));
  auto& animation = canvas.Owner().Add<UI::ExtraTimeAnimCanvasController>();
  animation.extraTimeImage = icon.Rectangle();
  animation.timeImage = &timerIcon;
  animation.basePosition = &rest;
  animation.extraTime = &Asset<Economy::PowerUp>("ExtraTimePowerUp");
}

void LoadingOverlay(Interface& ui) {
  RectTransform& canvas = ui.Canvas("GameLoadingCanvas", 50);
  canvas.Owner().Add<Engine::Widgets::CanvasGroup>();
  ui.Fill("GameLoadingBackdrop", canvas).Owner().Add<Engine::Widgets::Image>().color = Loading;
  ui.Label("GameLoadingLabel", canvas, {600, 120}, {}, "Loading...", 72);
  canvas.Owner().Add<UI::GameLoadingCanvasController>();
}
}  // namespace

// Countdown has to run before ExtraTimeAnimation, which needs its icon. The two power-up buttons
// are 150 wide and centred at -120 and 120, so a gap of 90 stays between them.
void BuildHeadUpDisplay(Interface& ui) {
  PauseButton(ui);
  RectTransform& canvas = ui.Canvas("HeadUpDisplayCanvas", 8);
  RectTransform& timerIcon = Countdown(ui, canvas);
  ComboBar(ui, canvas);
  GoldCounter(ui, canvas, {-265, TopRow});
  auto& hint = PowerUpButton(ui, canvas, Asset<Economy::PowerUp>("HintPowerUp"), -120);
  HintButton(hint);
  PowerUpButton(ui, canvas, Asset<Economy::PowerUp>("FreezeTimePowerUp"), 120);
  PowerUpEffects(ui, canvas);
  ExtraTimeAnimation(ui, timerIcon);
  LoadingOverlay(ui);
}

}  // namespace Vessik::Scenes
