/*
 * Keeps one load handle per showcase model and makes copies of the model for the slots that ask
 * for it. SetSlots passes toys to Spawn, which picks one of three paths by the state of the
 * model's handle: load, queue or place at once. A finished load serves its first slot, then the
 * queue, so every path that places a copy ends in SpawnToyFromLoadedReference. Both maps are keyed
 * by the model reference.
 */
#include "level/ShowcaseController.h"

#include <algorithm>
#include <utility>

#include "board/ShowcaseRotator.h"
#include "board/Toy.h"
#include "board/ToyMovement.h"
#include "board/ToyPicker.h"
#include "board/ToyScaleDataController.h"
#include "platform/addressing/AssetAddressing.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RigidBody.h"

namespace Vessik::Levels {

using Engine::Addressing::AssetAddressing;

namespace {
template <typename T>
void RemoveIfPresent(Engine::SceneObject& copy) {
  if (auto* component = copy.Get<T>()) Engine::Destroy(*component);
}
}  // namespace

// Each stored handle is released once; clearing the map afterwards keeps a released handle from
// being found again.
void ShowcaseController::OnDestroyed() {
  auto& addressing = AssetAddressing::Current();
  for (auto& [reference, handle] : _asyncOperationHandles) addressing.Release(handle);
  _asyncOperationHandles.clear();
  _queuedSpawnRequests.clear();
}

// With 5 toys and 3 slots, used is 3 and the last two toys are left out. An empty slot reference
// is passed over but still counted.
void ShowcaseController::SetSlots(const std::vector<ModelReference>& toys) {
  std::size_t used = std::min(toys.size(), slots.size());
  for (std::size_t i = 0; i < used; ++i) {
    if (slots[i]) Spawn(toys[i], *slots[i]);
  }
  _toysCount = static_cast<std::int32_t>(used);
}

void ShowcaseController::Spawn(const ModelReference& reference, Engine::Transform& slot) {
  if (!AssetAddressing::Current().IsValidKey(reference)) {
    Engine::Log::Warning("ShowcaseController: no model is registered as '{}'; its slot stays empty", reference.key);
    return;
  }
  // No handle means the model was not requested yet; an unfinished one means the completion
  // callback is still to come and will empty the queue.
  auto stored = _asyncOperationHandles.find(reference);
  if (stored == _asyncOperationHandles.end()) {
    LoadAndSpawn(reference, slot);
  } else if (stored->second->IsDone()) {
    SpawnToyFromLoadedReference(reference, slot);
  } else {
    EnqueueSpawnForAfterInitialization(reference, slot);
  }
}

void ShowcaseController::LoadAndSpawn(const ModelReference& reference, Engine::Transform& slot) {
  auto handle = AssetAddressing::Current().LoadAsync(reference);
  // Stored before the callback is registered, because the spawn inside the callback looks the
  // handle up by the same reference.
  _asyncOperationHandles[reference] = handle;
  Engine::ObjectRef<Engine::Transform> first(&slot);
  handle->OnCompleted(*this, [this, reference, first](Engine::Addressing::ModelLoad& load) {
    // Takes the queue out and leaves an empty one, so no request is served twice. The first slot
    // is not in it, hence the + 1 below: two queued slots make three empty ones.
    auto queued = std::exchange(_queuedSpawnRequests[reference], {});
    if (load.Failed()) {
      Engine::Log::Warning("ShowcaseController: the model {} did not load; {} slots stay empty", reference.key,
                           queued.size() + 1);
      return;
    }
    // Slots are held as ObjectRefs and tested here, since the load can finish well after the
    // request.
    if (first) SpawnToyFromLoadedReference(reference, *first);
    for (auto& slot : queued) {
      if (slot) SpawnToyFromLoadedReference(reference, *slot);
    }
  });
}

void ShowcaseController::EnqueueSpawnForAfterInitialization(const ModelReference& reference, Engine::Transform& slot) {
  _queuedSpawnRequests[reference].emplace_back(&slot);
}

void ShowcaseController::SpawnToyFromLoadedReference(const ModelReference& reference, Engine::Transform& slot) {
  auto placed = [](Engine::SceneObject& copy) {
    copy.SetLayer(Engine::Physics::LayerMask::LayerNamed("ShowcaseToy"));
    auto* picker = copy.Get<Tavolin::ToyPicker>();
    auto* scales = Toys::ToyScaleDataController::Instance();
    glm::vec3 defaultScale = scales ? scales->DefaultToyScale() : glm::vec3(1.0f);
    // A picker scale of 1.5 and a default of (2, 2, 2) give (3, 3, 3); a missing picker or scale
    // controller counts as 1.
    copy.transform().SetLocalScale((picker ? picker->scaleValue : 1.0f) * defaultScale);
    copy.transform().SetLocalPosition(glm::vec3(0));
    copy.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    RemoveIfPresent<Engine::Physics::Collider>(copy);
    RemoveIfPresent<Engine::Physics::RigidBody>(copy);
    RemoveIfPresent<Toys::ToyMovement>(copy);
    RemoveIfPresent<Toys::Toy>(copy);
    if (auto* rotator = copy.FindInParents<Toys::ShowcaseRotator>()) rotator->Init();
  };
  AssetAddressing::Current().InstantiateAsync(_asyncOperationHandles[reference], slot.Position(), slot.Rotation(), &slot,
                                              *this, std::move(placed));
}

}  // namespace Vessik::Levels
