#pragma once
// One power-up button (on the button's object, beside its jump button): its
// availability, its counter, its use and its buy button.
// - CheckButtonAvailability: with a pause, time-over, board-finished or
//   cooldown flag set (buttons in a level only: the booster popups open
//   while the game is paused and after the board is won), the argument false
//   or the power-up's state off, the button is not interactable (icon and
//   labels untouched). Below the unlock level it shows the locked icon and
//   "Lv.\n " with that level, hides the count and is not interactable.
//   Otherwise it shows its own icon and the count, and is interactable while
//   there is stock (a selected booster stays pressable at 0).
// - ChangeCounterText: the count, and the buy button shown at 0 stock or less
//   (a selected booster in a booster popup never shows it).
// - A click in a level uses one unit and starts the cooldown (game time). In
//   a booster popup the booster toggle bound to the button handles the stock.
// - The pause flag follows the game's pause switch, the time-over flag the
//   countdown's end, the board-finished flag the cleared board; a level
//   change, start or restart and sixty bought or earned seconds clear those
//   three (the level's managers are heard when they exist as it is enabled).
// - Buying: the buy popup opens at 99 with the game paused; every way out
//   brings back the pause state found, refreshes the button and, from a
//   booster popup, reopens that popup, after a buy as after declining.
#include <cstdint>
#include <memory>

#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

class PowerUpButtonController : public Engine::Component {
 public:
  void OnWake() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

  void CheckButtonAvailability(bool isTavolinListFull);
  void ChangeCounterText();
  void ResetFlags();
  void OnCoolDownEnded();

  void BuyInGamePowerUp();
  void BuyChoicePopupPreGamePowerUp();
  void BuyChoicePopupInGamePowerUp();

  Engine::ObjectRef<Levels::LevelProgress> levelProgress;
  Engine::ObjectRef<Economy::PowerUp> powerUp;
  Engine::ObjectRef<Engine::Widgets::Image> powerUpIcon;
  std::shared_ptr<const Engine::Widgets::Sprite> lockedIcon;  // shown while locked
  Engine::ObjectRef<Engine::SceneObject> buyPowerUpButton;    // the small buy button on this one
  Engine::ObjectRef<Engine::Widgets::Text> powerUpLevelText;
  Engine::ObjectRef<Engine::Widgets::Text> powerUpCountText;
  Engine::ObjectRef<Popup> buyPowerUpPopup;  // key of this power-up's buy popup
  Engine::ObjectRef<Popup> tmpPopup;         // key of the booster popup to return to
  Engine::ObjectRef<Economy::Resource> gold;
  bool preGameBoost = false;  // the button sits in a booster popup

 private:
  static void Show(const Engine::ObjectRef<Engine::Widgets::Text>& label, bool shown);
  void OnButtonClick();
  void Refresh();
  void ClearLevelFlags();
  // Opens the buy popup paused. Its buy button's tap either bought (then
  // `afterBuy`) or opened the shop above it (the buy popup stays open);
  // declining runs `afterDecline`. Both first bring back the pause state
  // found and refresh the button.
  void OpenBuyPopup(PopupController::Action afterBuy, PopupController::Action afterDecline);
  void ShowBoosterPopup(PopupController::Action positive, PopupController::Action negative);
  bool AnyFlag() const;

  Engine::ObjectRef<ButtonWithJumpAnimation> _button;            // its own, taken when it wakes
  std::shared_ptr<const Engine::Widgets::Sprite> _buttonIcon;   // the icon's sprite when it woke
  bool _isGamePaused = false;
  bool _isTimeFinished = false;
  bool _isToyPoolFinished = false;
  bool _isInCoolDownDuration = false;
  Engine::Connection countChanged;
  Engine::Connection levelChanged;
  Engine::Connection pauseChanged;
  Engine::Connection timeFinished;
  Engine::Connection levelStarted;
  Engine::Connection levelRestarted;
  Engine::Connection secondsEarned;
  Engine::Connection poolFinished;
};

}  // namespace Vessik::UI
