#pragma once
// On an effect template: each copy removes itself `seconds` of game time
// after it starts, so whoever makes one need not keep it.
#include "platform/engine/Component.h"

namespace Vessik::Toys {

class EffectLifetime : public Engine::Component {
 public:
  void OnStart() override;

  float seconds = 1;  // game time
};

}  // namespace Vessik::Toys
