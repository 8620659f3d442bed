#pragma once
// A buy-time button of the time's-up popup: interactable exactly while the
// gold covers the one price of sixty more seconds.
#include <cstdint>

#include "economy/Costs.h"
#include "economy/Resource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "ui/ButtonWithJumpAnimation.h"

namespace Vessik::UI {

class TimeIsUpPopupButtonController : public Engine::Component {
 public:
  void OnWake() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

  Engine::ObjectRef<Economy::Resource> gold;
  Engine::ObjectRef<Economy::Costs> costs;  // extraOneMinuteCost

 private:
  void OnGoldValueChanged(std::int32_t amount);

  Engine::ObjectRef<ButtonWithJumpAnimation> _button;
  Engine::Connection goldChanged;
};

}  // namespace Vessik::UI
