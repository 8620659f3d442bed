#pragma once
// The booster popup: the extra-time and auto-match (magnet) boosters chosen
// for a level's start, beside their power-up buttons.
// - While enabled, its popup's opening and closing refresh the items; the
//   in-level popup's opening also charges the selected boosters not yet
//   charged.
// - A toggle selects a booster with stock, spending one unit and marking it
//   charged; deselecting gives the unit back only when it was charged. So a
//   booster is paid once per level and toggling never makes stock.
// - PreGamePlayButton (play, before a level from the main menu): takes a
//   life (out of lives it stops: the lives manager opened the out-of-lives
//   popup), hides the popup, sends "click_play_button", charges the
//   selected boosters not yet charged, and loads the game scenes.
#include <memory>
#include <vector>

#include "economy/PowerUp.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"
#include "ui/PowerUpButtonController.h"

namespace Vessik::UI {

class PowerUpChoicePopup : public Engine::Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  void PreGamePlayButton();
  void ExtraTimePowerUpButton();
  void AutoMatchPowerUpButton();
  // Every power-up button re-checked and recounted, then the toggle sprites.
  void UpdateItems();
  // Each toggle shows the pressed sprite while its booster is selected.
  void OnSpritesUpdated();
  // Auto-match, then extra time: a selected booster with stock that is not
  // yet charged gives one unit and is marked charged.
  void PowerUpValueChangePreGame();
  // The in-level popup's opening: the same charge (a booster paid before
  // play is not paid again).
  void PowerUpValueChange();

  Engine::Event<> UpdateSprites;

  Engine::ObjectRef<Economy::PowerUp> extraTimePowerUp;
  Engine::ObjectRef<Economy::PowerUp> autoMatchPowerUp;
  Engine::ObjectRef<Engine::Widgets::Image> extraTimePowerUpButtonImage;  // toggle image
  Engine::ObjectRef<Engine::Widgets::Image> autoMatchPowerUpButtonImage;  // toggle image
  std::shared_ptr<const Engine::Widgets::Sprite> buttonPressedSprite;
  std::shared_ptr<const Engine::Widgets::Sprite> buttonUnpressedSprite;
  std::vector<Engine::ObjectRef<PowerUpButtonController>> powerUpButtons;
  Engine::ObjectRef<PopupController> popupController;  // its own popup
  Engine::ObjectRef<Popup> powerupChoicePopupPreGame;  // key before play
  Engine::ObjectRef<Popup> powerupChoicePopupInGame;   // key between levels

 private:
  static void ChargeOnce(Economy::PowerUp* powerUp);
  void Toggle(Economy::PowerUp* booster);
  void ShowToggle(const Engine::ObjectRef<Engine::Widgets::Image>& image, const Engine::ObjectRef<Economy::PowerUp>& booster);

  Engine::Connection shownStart;  // the popup's PopupShownStart, while enabled
  Engine::Connection hidden;      // its OnPopupHide, while enabled
  Engine::Connection charge;      // the in-level popup's PopupShownStart, while enabled
  Engine::Connection sprites;     // own UpdateSprites, while enabled
};

}  // namespace Vessik::UI
