/*
 * Checks the effect each frame and destroys the owner once it stops; without an effect, nothing
 * happens.
 */
#include "foundation/ParticleAutoDestroy.h"

#include "platform/engine/SceneObject.h"

namespace Vessik::Core {

void ParticleAutoDestroy::OnStart() { ps = Owner().Get<Engine::Widgets::ParticleEffect>(); }

void ParticleAutoDestroy::OnFrame() {
  if (ps && !ps->IsPlaying()) Engine::Destroy(Owner());
}

}  // namespace Vessik::Core
