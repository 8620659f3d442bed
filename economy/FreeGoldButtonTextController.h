#pragma once
// The free-gold button's label: "GET" with the button interactable while
// the gold is ready, else the time left as hh:mm:ss with the button off.
// Going to the background with more than 100 s left schedules a random
// gold reminder for the moment the gold is ready.
#include "economy/Shop.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Vessik::Economy {

class FreeGoldButtonTextController : public Engine::Component {
 public:
  static constexpr std::int32_t ReminderThresholdSeconds = 100;

  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void OnPauseChanged(bool paused) override;

  Engine::ObjectRef<Shop> shop;
  Engine::ObjectRef<Engine::Widgets::Button> button;

 private:
  void Refresh();

  Engine::ObjectRef<Engine::Widgets::Text> _text;  // on the label's own object
  Engine::Connection remainingTimeChanged;
};

}  // namespace Vessik::Economy
