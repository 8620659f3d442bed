/*
 * Listens to the live-toy registry and logs the number each removal event carries, counting
 * nothing itself.
 */
#include "board/GameZoneMinimizer.h"

#include "board/ToyPool.h"
#include "platform/engine/Log.h"

namespace Vessik::Toys {

void GameZoneMinimizer::OnStart() {
  // Looked up once: a registry that appears after this start is not picked up.
  auto* pool = ToyPool::Instance();
  if (!pool) {
    Engine::Log::Warning("{} found no live-toy registry: nothing is logged", Owner().Name());
    return;
  }
  removals = pool->OnToyRemovedFromPool.Subscribe(*this, [this](int remaining) { OnToyRemovedFromPool(remaining); });
}

void GameZoneMinimizer::OnToyRemovedFromPool(int remaining) {
  Engine::Log::Info("Remaining toy count : {0}", remaining);
}

}  // namespace Vessik::Toys
