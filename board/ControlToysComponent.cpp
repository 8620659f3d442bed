/*
 * Spawning and checking are two steps, 5 game seconds apart. OnStart finds the spawner and the
 * registry, ControlComponent spawns the toys and starts WaitAndControl, and that looks them up
 * again by ToyId in the registry instead of keeping what Spawn returned. Without a registry the
 * toys are still spawned, but the check ends after the wait.
 */
#include "board/ControlToysComponent.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

namespace Vessik::Toys {

void ControlToysComponent::OnStart() {
  _toySpawner = Owner().Get<ToySpawner>();
  _toyPool = Owner().Get<ToyPool>();
  if (!_toyPool) _toyPool = ToyPool::Instance();  // the registry may live in another scene
  Engine::Log::Error("ControlToysComponent ControlComponent");
  if (!_toySpawner) {
    Engine::Log::Warning("{} has no toy spawner on its object: no toy is checked", Owner().Name());
    return;
  }
  ControlComponent(_toySpawner->unbreakableToys);
}

void ControlToysComponent::ControlComponent(const ToySpawner::Kinds& kinds) {
  for (const auto& kind : kinds) {
    if (kind) _toySpawner->Spawn(*kind, {1, 1, 1}, {});
  }
  StartTask(WaitAndControl(kinds));
}

// The kinds come by value so that the coroutine owns its copy across the wait; a reference could
// outlive the list it names.
Engine::Coroutine ControlToysComponent::WaitAndControl(ToySpawner::Kinds kinds) {
  co_await Engine::GameSeconds{CheckDelay};
  if (!_toyPool) co_return;
  for (const auto& kind : kinds) {
    ToyPool::ToyList toys;
    // A null kind is ruled out before ToyId() is called and an empty list before front(); a kind
    // skipped here leaves no log line.
    if (!kind || !_toyPool->TryGetToyTransforms(kind->ToyId(), toys) || toys.empty() || !toys.front()) continue;
    auto& toy = *toys.front();
    toy.SetName(toy.Name() + "_test");
    auto* renderer = toy.FindInChildren<Engine::Render::MeshRenderer>(true);
    if (!renderer || !renderer->mesh) Engine::Log::Info("None mesh filter {}", toy.Name());
    auto* collider = toy.FindInChildren<Engine::Physics::MeshCollider>(true);
    if (!collider || collider->Vertices().empty()) Engine::Log::Info("None mesh collider mesh {}", toy.Name());
  }
}

}  // namespace Vessik::Toys
