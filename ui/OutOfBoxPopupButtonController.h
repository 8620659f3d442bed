#pragma once
// The out-of-boxes popup's clear-for-gold button: interactable exactly while
// the gold covers the price of clearing the rack.
#include <cstdint>

#include "economy/Costs.h"
#include "economy/Resource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "ui/ButtonWithJumpAnimation.h"

namespace Vessik::UI {

class OutOfBoxPopupButtonController : public Engine::Component {
 public:
  void OnWake() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

  Engine::ObjectRef<Economy::Costs> costs;
  Engine::ObjectRef<Economy::Resource> gold;

 private:
  void OnGoldValueChanged(std::int32_t amount);

  Engine::ObjectRef<ButtonWithJumpAnimation> _button;
  Engine::Connection goldChanged;
};

}  // namespace Vessik::UI
