#pragma once
// The booster popup: the extra-time and auto-match (magnet) boosters chosen
// for a level's start, beside their power-up buttons.
// - While enabled, its popup's opening and closing refresh the items.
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
  // Every power-up button re-checked and recounted, then the toggle sprites.
  void UpdateItems();
  // Each toggle shows the pressed sprite while its booster is selected.
  void OnSpritesUpdated();
  // Auto-match, then extra time: a selected booster with stock that is not
  // yet charged gives one unit and is marked charged.
  void PowerUpValueChangePreGame();

  Engine::ObjectRef<Economy::PowerUp> extraTimePowerUp;
  Engine::ObjectRef<Economy::PowerUp> autoMatchPowerUp;
  Engine::ObjectRef<Engine::Widgets::Image> extraTimePowerUpButtonImage;  // toggle image
  Engine::ObjectRef<Engine::Widgets::Image> autoMatchPowerUpButtonImage;  // toggle image
  std::shared_ptr<const Engine::Widgets::Sprite> buttonPressedSprite;
  std::shared_ptr<const Engine::Widgets::Sprite> buttonUnpressedSprite;
  std::vector<Engine::ObjectRef<PowerUpButtonController>> powerUpButtons;
  Engine::ObjectRef<PopupController> popupController;  // its own popup
  Engine::ObjectRef<Popup> powerupChoicePopupPreGame;  // key before play

 private:
  static void ChargeOnce(Economy::PowerUp* powerUp);
  void ShowToggle(const Engine::ObjectRef<Engine::Widgets::Image>& image, const Engine::ObjectRef<Economy::PowerUp>& booster);

  Engine::Connection shownStart;  // the popup's PopupShownStart, while enabled
  Engine::Connection hidden;      // its OnPopupHide, while enabled
};

}  // namespace Vessik::UI
