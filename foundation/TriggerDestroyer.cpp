/*
 * Hands its owner to the engine's destroy call when triggered.
 */
#include "foundation/TriggerDestroyer.h"

#include "platform/engine/SceneObject.h"

namespace Vessik::Core {

void TriggerDestroyer::Destroy() { Engine::Destroy(Owner()); }

}  // namespace Vessik::Core
