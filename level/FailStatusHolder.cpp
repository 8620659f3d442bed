/*
 * Sets the first-load flag again whenever the asset is enabled and leaves failStatus as it was.
 */
#include "level/FailStatusHolder.h"

#include "platform/engine/Log.h"

namespace Vessik::Levels {

void FailStatusHolder::OnEnabled() {
  isFirstLoad = true;
  Engine::Log::Info("Run on enable");
}

}  // namespace Vessik::Levels
