/*
 * Turns a merged pair into its model of pieces and keeps track of the ones being shredded. Spawn
 * takes one of three ways by the state of the model's load handle: start the load, instantiate at
 * once, or leave the position in a queue that the load's completion drains. Each way leads to
 * OnMergedToyMade, which lets the toy fall and enters it in _toysBeingShredded. The entry goes
 * when the toy's checker reports or the board is cleared.
 */
#include "board/MergedToySpawner.h"

#include "board/ChildExistenceChecker.h"
#include "board/ToyPool.h"
#include "platform/addressing/AssetAddressing.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TransformTweens.h"

namespace Vessik::Toys {

using Engine::Addressing::AssetAddressing;
using Engine::Addressing::ModelReference;

void MergedToySpawner::OnStart() {
  if (auto* pool = ToyPool::Instance()) poolFinished = pool->PoolFinished.Subscribe(*this, [this] { EmptyShredder(); });
}

// The merged models go with the board: every load is let go of.
void MergedToySpawner::OnDestroyed() {
  // Tasks and the pool subscription end first, so neither starts a sweep while the loads are
  // released.
  StopTasks();
  poolFinished.Disconnect();
  auto& addressing = AssetAddressing::Current();
  for (auto& [reference, handle] : _asyncOperationHandles) addressing.Release(handle);
  _asyncOperationHandles.clear();
  _queuedSpawnRequests.clear();
}

void MergedToySpawner::Spawn(const ToyMetadata& toyMetadata, glm::vec3 position, glm::quat rotation) {
  const ModelReference& reference = toyMetadata.MergedToy();
  if (!AssetAddressing::Current().IsValidKey(reference)) {
    Engine::Log::Error("Invalid key: {0}", reference.key);
    return;
  }
  // The handle map tells the three cases apart: no entry means never asked for, an entry not yet
  // done means still loading.
  auto handle = _asyncOperationHandles.find(reference);
  if (handle == _asyncOperationHandles.end()) {
    LoadAndSpawn(toyMetadata, position, rotation);
  } else if (handle->second->IsDone()) {
    SpawnToyFromLoadedReference(toyMetadata, position, rotation);
  } else {
    EnqueueSpawnForAfterInitialization(reference, position);
  }
}

void MergedToySpawner::LoadAndSpawn(const ToyMetadata& toyMetadata, glm::vec3 position, glm::quat rotation) {
  const ModelReference& reference = toyMetadata.MergedToy();
  auto handle = AssetAddressing::Current().LoadAsync(reference);
  // Stored before the completion is registered, because SpawnToyFromLoadedReference reads it with
  // at(), which throws when the entry is missing. It also makes a second request queue instead of
  // loading again.
  _asyncOperationHandles[reference] = handle;
  handle->OnCompleted(*this, [this, &toyMetadata, position, rotation](Engine::Addressing::ModelLoad&) {
    SpawnToyFromLoadedReference(toyMetadata, position, rotation);
    auto queued = _queuedSpawnRequests.find(toyMetadata.MergedToy());
    if (queued == _queuedSpawnRequests.end()) return;
    while (!queued->second.empty()) {
      // The position is copied out first, as pop_front destroys the element. With positions A, B
      // and C asked for during one load, A comes from the capture, then B and C from here.
      glm::vec3 next = queued->second.front();
      queued->second.pop_front();
      SpawnToyFromLoadedReference(toyMetadata, next, rotation);
    }
  });
}

void MergedToySpawner::EnqueueSpawnForAfterInitialization(const ModelReference& reference, glm::vec3 position) {
  _queuedSpawnRequests[reference].push_back(position);
}

void MergedToySpawner::SpawnToyFromLoadedReference(const ToyMetadata& toyMetadata, glm::vec3 position, glm::quat rotation) {
  const ModelReference& reference = toyMetadata.MergedToy();
  // The callback captures the model reference by value, so it does not depend on this call's
  // locals.
  AssetAddressing::Current().InstantiateAsync(_asyncOperationHandles.at(reference), position, rotation, nullptr, *this,
                                              [this, reference](Engine::SceneObject& toy) { OnMergedToyMade(reference, toy); });
}

void MergedToySpawner::OnMergedToyMade(const ModelReference& reference, Engine::SceneObject& toy) {
  _mergedToys[reference].emplace_back(toy);
  if (auto* body = toy.Get<Engine::Physics::RigidBody>()) {
    // Without a move to make, physics takes the body over immediately; otherwise it does so when
    // the move ends, if the body still exists by then.
    if (twoSidedShredder || !mergePoint) {
      body->SetKinematic(false);
    } else {
      Engine::ObjectRef<Engine::Physics::RigidBody> falling(body);
      Engine::Tweens::MoveTo(toy.transform(), mergePoint->Position(), animationDuration).WhenComplete([falling] {
        if (falling) falling->SetKinematic(false);
      });
    }
  }
  long identity = toy.CreationOrder();
  if (auto* checker = toy.Get<ChildExistenceChecker>()) {
    // The checker may outlive the spawner, so its callback holds a reference it can test instead
    // of a bare this.
    Engine::ObjectRef<MergedToySpawner> self(this);
    checker->OnDestroyAction = [self, identity] {
      if (self) self->_toysBeingShredded.erase(identity);
    };
  }
  _toysBeingShredded[identity] = toy;
  // With a capacity of 4, the fifth entry makes the size 5 and breaks that toy up. Breaking it
  // does not remove its entry; the checker's callback does.
  if (static_cast<int>(_toysBeingShredded.size()) > maxShredCapacity) ReleaseOverCapacity();
}

// Every piece with a mesh of the newest toy held, the root's own mesh included.
void MergedToySpawner::ReleaseOverCapacity() {
  auto& newest = _toysBeingShredded.rbegin()->second;
  if (!newest || !toyShredZone) return;
  for (auto* look : newest->FindAllInChildren<Engine::Render::MeshRenderer>(true)) {
    toyShredZone->ReleaseToyPart(look->Owner());
  }
}

void MergedToySpawner::EmptyShredder() {
  // This forgets the toys without destroying them; a checker reporting later erases a missing key,
  // which does nothing.
  _toysBeingShredded.clear();
  _isCleaningProcedureActive = true;
  if (Owner().IsActive()) StartTask(Sweep());
}

Engine::Coroutine MergedToySpawner::Sweep() {
  co_await Engine::NextPhysicsStep{};
  _isCleaningProcedureActive = false;
}

void MergedToySpawner::OnTriggerStaying(Engine::Physics::Collider& other) {
  if (_isCleaningProcedureActive && other.Owner().HasTag("ToyPart")) Engine::Destroy(other.Owner());
}

const std::vector<Engine::ObjectRef<Engine::SceneObject>>& MergedToySpawner::MergedToys(const ModelReference& reference) const {
  // The function returns a reference, so an unknown model needs an empty list that outlives the
  // call.
  static const std::vector<Engine::ObjectRef<Engine::SceneObject>> none;
  auto found = _mergedToys.find(reference);
  return found == _mergedToys.end() ? none : found->second;
}

}  // namespace Vessik::Toys
