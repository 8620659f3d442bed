#pragma once
// Logs how many kinds are left on the board each time one leaves it.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Vessik::Toys {

class GameZoneMinimizer : public Engine::Component {
 public:
  void OnStart() override;

  void OnToyRemovedFromPool(int remaining);

 private:
  Engine::Connection removals;
};

}  // namespace Vessik::Toys
