/*
 * Hands the delay to the engine once, at start, and keeps no timer of its own.
 */
#include "board/EffectLifetime.h"

#include "platform/engine/SceneObject.h"

namespace Vessik::Toys {

void EffectLifetime::OnStart() { Engine::Destroy(Owner(), seconds); }

}  // namespace Vessik::Toys
