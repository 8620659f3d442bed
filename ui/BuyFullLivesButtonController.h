#pragma once
// The life popup's buy button: interactable exactly while the gold pays a
// full set of lives; refreshed when it starts and on every gold change.
#include <cstdint>

#include "economy/Resource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/LifeMenu.h"

namespace Vessik::UI {

class BuyFullLivesButtonController : public Engine::Component {
 public:
  // Takes its own button.
  void OnWake() override;
  void OnStart() override;

  Engine::ObjectRef<Economy::Resource> gold;
  Engine::ObjectRef<LifeMenu> lifeMenu;  // holds the price

 private:
  void Refresh(std::int32_t goldAmount);

  Engine::ObjectRef<ButtonWithJumpAnimation> button;  // its own
  Engine::Connection goldChanged;                     // until it is destroyed
};

}  // namespace Vessik::UI
