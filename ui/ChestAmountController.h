#pragma once
// A chest's "amount/target" text, refreshed when it starts and at every
// change of its amount while it is enabled.
#include "economy/Chest.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class ChestAmountController : public Engine::Component {
 public:
  // Takes its own text.
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;

  Engine::ObjectRef<Economy::Chest> chest;

 private:
  void Refresh();

  Engine::ObjectRef<Engine::Widgets::Text> _text;  // its own
  Engine::Connection amountChanged;                // while enabled
};

}  // namespace Vessik::UI
