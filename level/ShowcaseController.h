#pragma once
// The toy-showcase scene's manager: it puts the models of newly unlocked
// kinds into the scene's slots, in order, as spinning copies that take no
// part in play.
// - A model's first request starts its load; requests made while it loads
//   wait in a queue, each with its own slot, and are placed when it
//   completes; later requests are placed at once. No slot gets two copies.
// - A reference that addresses nothing, or a model that fails to load,
//   leaves its slot empty; the slot still counts in GetSlots.
// - The load handles are held until the manager is destroyed (with its scene).
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/addressing/ModelLoad.h"
#include "platform/addressing/ModelReference.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Vessik::Levels {

class ShowcaseController : public Core::Singleton<ShowcaseController> {
 public:
  using ModelReference = Engine::Addressing::ModelReference;

  void OnDestroyed() override;

  // The first as many toys as there are slots, toy i into slot i.
  void SetSlots(const std::vector<ModelReference>& toys);
  // How many slots the last SetSlots filled (or meant to fill).
  std::int32_t GetSlots() const { return _toysCount; }

  void Spawn(const ModelReference& reference, Engine::Transform& slot);
  void LoadAndSpawn(const ModelReference& reference, Engine::Transform& slot);
  void EnqueueSpawnForAfterInitialization(const ModelReference& reference, Engine::Transform& slot);
  void SpawnToyFromLoadedReference(const ModelReference& reference, Engine::Transform& slot);

  std::vector<Engine::ObjectRef<Engine::Transform>> slots;  // authored, in display order

 private:
  std::int32_t _toysCount = 0;
  std::map<ModelReference, Engine::Addressing::LoadHandle> _asyncOperationHandles;
  std::map<ModelReference, std::deque<Engine::ObjectRef<Engine::Transform>>> _queuedSpawnRequests;  // slots
};

}  // namespace Vessik::Levels
