#include "foundation/ParticleAutoDestroy.h"

#include "platform/engine/GameObject.h"

namespace Vessik::Core {

void ParticleAutoDestroy::Start() { ps = gameObject().GetComponent<Engine::Widgets::ParticleEffect>(); }

void ParticleAutoDestroy::Update() {
  if (ps && !ps->IsPlaying()) Engine::Destroy(gameObject());
}

}  // namespace Vessik::Core
