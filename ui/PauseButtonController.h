#pragma once
// The head-up display's pause button, also reached by the device's back key.
// - Its canvas is on exactly when the level is not 1 (checked when it starts).
// - PauseGame: pauses, opens the pause popup at 99, asks for an
//   interstitial and sends "click_pause".
// - The back key pauses only while the game is not paused and the button is
//   shown and interactable, so it too waits out a toy's flight to the rack.
// - While the touch blocker is up (the level is being set up), or once no toy
//   is left on the board (the win is on its way), neither the button nor the
//   back key pauses: that key press is dropped.
// - ToggleButtonInteractable follows the rack's flights; DisableButton hides
//   the button between a level's end or restart and the next spawn.
#include "board/MatchObjects.h"
#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/Popup.h"

namespace Vessik::UI {

class PauseButtonController : public Engine::Component {
 public:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void PauseGame();
  void CheckButton();
  void DisableButton();
  void ToggleButtonInteractable(bool isOn);
  bool ShouldActivatePauseButton() const;

  Engine::ObjectRef<Popup> popup;  // the pause popup's key
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;
  Engine::ObjectRef<Engine::Widgets::Canvas> pauseButtonCanvas;
  Engine::ObjectRef<ButtonWithJumpAnimation> pauseButton;

 private:
  void HearRack();
  bool IsTouchBlockerUp() const;

  Engine::ObjectRef<Tavolin::MatchObjects> heardRack;
  Engine::Connection levelEnded;
  Engine::Connection levelRestarted;
  Engine::Connection toysSpawned;
  Engine::Connection toyMoving;
};

}  // namespace Vessik::UI
