#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ParticleEffect.h"

namespace Vessik::Core {

// Removes its object once the particle effect on it has finished.
class ParticleAutoDestroy : public Engine::Component {
 public:
  void OnStart() override;
  void OnFrame() override;

 private:
  Engine::ObjectRef<Engine::Widgets::ParticleEffect> ps;  // on the same object, taken at start
};

}  // namespace Vessik::Core
