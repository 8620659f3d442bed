#include "foundation/TriggerDestroyer.h"

#include "platform/engine/GameObject.h"

namespace Vessik::Core {

void TriggerDestroyer::Destroy() { Engine::Destroy(gameObject()); }

}  // namespace Vessik::Core
