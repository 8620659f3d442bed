#pragma once
// The add-life button of the menu's top row: interactable, with its plus
// icon shown, exactly while lives are short of their maximum; refreshed when
// it starts and at every change of the seconds to the next life. A tap asks
// the lives manager for the life popup and sends "add_live_button".
#include <cstdint>

#include "economy/LifeManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "ui/ButtonWithJumpAnimation.h"

namespace Vessik::UI {

class LifeAddButtonController : public Engine::Component {
 public:
  // Takes its own button.
  void OnWake() override;
  // Finds the lives manager; without one the button stays as authored.
  void OnStart() override;

  void OnClick();

  Engine::ObjectRef<Engine::SceneObject> icon;  // the plus

 private:
  void Refresh();

  Engine::ObjectRef<ButtonWithJumpAnimation> button;   // its own
  Engine::ObjectRef<Economy::LifeManager> lifeManager;  // found when it starts
  Engine::Connection remainingTimeChanged;              // until it is destroyed
};

}  // namespace Vessik::UI
