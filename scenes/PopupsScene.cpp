#include "economy/PowerUp.h"
#include "foundation/Settings.h"
#include "level/LevelProgress.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Game.h"
#include "platform/ui/ParticleEffect.h"
#include "scenes/Interface.h"
#include "scenes/SceneBuilders.h"
#include "scenes/WinPopups.h"
#include "ui/PowerUpButtonController.h"
#include "ui/PowerUpChoicePopup.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
constexpr glm::vec2 BoosterSize{300, 300};
constexpr glm::vec2 ToggleSize{340, 420};
constexpr glm::vec2 PlaySize{420, 150};
constexpr float BoosterSpacing = 380;
constexpr Engine::Color ToggleColor{0.99f, 0.8f, 0.3f, 1};

template <typename T>
T& Asset(std::string_view name) {
  return Engine::Game::Current().Assets().Get<T>(name);
}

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

// A popup whose close button closes it.
UI::PopupController& PlainPopup(Interface& ui, UI::PopupManager& manager, const std::string& name, std::string title) {
  auto& popup = ui.Popup(name, Asset<UI::Popup>(name), std::move(title), manager);
  popup.negativeButton->OnClick().AddSceneListener(popup, [&popup] { popup.Close(); });
  return popup;
}

// The lives popups pause the game when they open; closing one resumes it.
void LivesPopup(Interface& ui, UI::PopupManager& manager, const std::string& name, std::string title) {
  auto& popup = PlainPopup(ui, manager, name, std::move(title));
  popup.negativeButton->OnClick().AddSceneListener(popup, [] { Levels::LevelTimeManager::UnPauseGame(); });
}

// One booster of the booster popup: its toggle and its power-up button.
UI::PowerUpButtonController& Booster(Interface& ui, RectTransform& panel, const std::string& name,
                                     Economy::PowerUp& powerUp, float x, Engine::Widgets::Image*& toggle) {
  toggle = &ui.Image(name + "Toggle", panel, ToggleSize, {x, 40}, ToggleColor);
  auto& button = ui.Button(name, *toggle->Rectangle(), BoosterSize, {0, 20}, "");
  RectTransform& rect = *RectTransform::Of(button);
  auto& icon = ui.Image(name + "Icon", rect, {200, 200}, {0, 10}, Engine::Color::White());
  icon.sprite = Interface::MakeSprite(powerUp.Sprite(), {200, 200});
  icon.takesPointer = false;

  auto& controller = rect.Owner().Add<UI::PowerUpButtonController>();
  controller.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  controller.powerUp = &powerUp;
  controller.powerUpIcon = &icon;
  controller.lockedIcon = Interface::MakeSprite("powerup_locked", {200, 200});
  controller.powerUpCountText = &ui.Label(name + "Count", rect, {100, 70}, {110, -110}, "");
  controller.powerUpLevelText = &ui.Label(name + "Level", rect, {200, 140}, {0, 0}, "");
  controller.buyPowerUpButton = &RectTransform::Of(ui.Button(name + "Buy", rect, {80, 80}, {-110, -110}, "+"))->Owner();
  controller.preGameBoost = true;
  return controller;
}

void PreGameBoosterPopup(Interface& ui, UI::PopupManager& manager) {
  const std::string name = "PowerUpChoicePopupPreGame";
  auto& popup = ui.Popup(name, Asset<UI::Popup>(name), "Boosters", manager);
  RectTransform& panel = *popup.panel;
  auto& choice = popup.Owner().Add<UI::PowerUpChoicePopup>();
  choice.extraTimePowerUp = &Asset<Economy::PowerUp>("ExtraTimePowerUp");
  choice.autoMatchPowerUp = &Asset<Economy::PowerUp>("MagnetPowerUp");
  choice.buttonPressedSprite = Interface::MakeSprite("booster_toggle_on", ToggleSize);
  choice.buttonUnpressedSprite = Interface::MakeSprite("booster_toggle_off", ToggleSize);
  choice.popupController = &popup;
  choice.powerupChoicePopupPreGame = &Asset<UI::Popup>(name);

  Engine::Widgets::Image* extraTimeToggle = nullptr;
  Engine::Widgets::Image* magnetToggle = nullptr;
  choice.powerUpButtons.emplace_back(
      Booster(ui, panel, name + "ExtraTime", *choice.extraTimePowerUp, -BoosterSpacing / 2, extraTimeToggle));
  choice.powerUpButtons.emplace_back(
      Booster(ui, panel, name + "Magnet", *choice.autoMatchPowerUp, BoosterSpacing / 2, magnetToggle));
  choice.extraTimePowerUpButtonImage = extraTimeToggle;
  choice.autoMatchPowerUpButtonImage = magnetToggle;

  auto& play = ui.Button(name + "Play", panel, PlaySize, {0, -400}, "Play");
  play.OnClick().AddSceneListener(choice, [&choice] { choice.PreGamePlayButton(); });
  popup.positiveButton = &play;
}
}  // namespace

void BuildPopups(Engine::Scene& scene) {
  Interface ui(scene);
  auto& manager = AddPopupManager(scene);
  PreGameBoosterPopup(ui, manager);
  PlainPopup(ui, manager, "SettingsPopup", "Settings");
  PlainPopup(ui, manager, "AvatarSelectionPopup", "Choose your avatar");
  LivesPopup(ui, manager, "LifePopup", "Lives");
  LivesPopup(ui, manager, "LifePopupExtended", "Out of lives");
  BuildWinPopups(ui, manager);
}

}  // namespace Vessik::Scenes
