#pragma once
// One power-up button (on the button's object, beside its jump button): its
// availability and its counter.
// - CheckButtonAvailability: with the argument false or the power-up's state
//   off, the button is not interactable (icon and labels untouched). Below
//   the unlock level it shows the locked icon and "Lv.\n " with that level,
//   hides the count and is not interactable. Otherwise it shows its own
//   icon and the count, and is interactable while there is stock (a selected
//   booster stays pressable at 0).
// - ChangeCounterText: the count, and the buy button shown at 0 stock or less
//   (a selected booster in a booster popup never shows it).
#include <memory>

#include "economy/PowerUp.h"
#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/ButtonWithJumpAnimation.h"

namespace Vessik::UI {

class PowerUpButtonController : public Engine::Component {
 public:
  void OnWake() override;

  void CheckButtonAvailability(bool isTavolinListFull);
  void ChangeCounterText();

  Engine::ObjectRef<Levels::LevelProgress> levelProgress;
  Engine::ObjectRef<Economy::PowerUp> powerUp;
  Engine::ObjectRef<Engine::Widgets::Image> powerUpIcon;
  std::shared_ptr<const Engine::Widgets::Sprite> lockedIcon;  // shown while locked
  Engine::ObjectRef<Engine::SceneObject> buyPowerUpButton;    // the small buy button on this one
  Engine::ObjectRef<Engine::Widgets::Text> powerUpLevelText;
  Engine::ObjectRef<Engine::Widgets::Text> powerUpCountText;
  bool preGameBoost = false;  // the button sits in a booster popup

 private:
  static void Show(const Engine::ObjectRef<Engine::Widgets::Text>& label, bool shown);

  Engine::ObjectRef<ButtonWithJumpAnimation> _button;            // its own, taken when it wakes
  std::shared_ptr<const Engine::Widgets::Sprite> _buttonIcon;   // the icon's sprite when it woke
};

}  // namespace Vessik::UI
