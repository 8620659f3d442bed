#pragma once
// The pair board's road into the shredder, beside the matcher on the match
// zone's object: a merged pair of an edition that does not sink its pairs
// becomes the kind's merged toy (a model of pieces), placed at the merge
// point and dropped into the shredder.
// - Spawn loads each merged model once; spawns asked for while it loads
//   wait in a queue (their positions only) and follow the first, oldest
//   first, all with the first request's rotation.
// - At most maxShredCapacity merged toys stay whole: one more breaks every
//   piece of the toy with the greatest identity off at once.
// - EmptyShredder (the board is cleared) forgets the toys being shredded
//   and, during the next physics step only, destroys every piece that stays
//   in the match zone's volume; pieces elsewhere shrink away as before.
#include <deque>
#include <map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "board/ToyMetadata.h"
#include "board/ToyShredZone.h"
#include "platform/addressing/ModelLoad.h"
#include "platform/addressing/ModelReference.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/ContactListeners.h"

namespace Vessik::Toys {

class MergedToySpawner : public Engine::Component, public Engine::Physics::TriggerListener {
 public:
  void OnStart() override;
  void OnDestroyed() override;
  void OnTriggerStaying(Engine::Physics::Collider& other) override;

  void Spawn(const ToyMetadata& toyMetadata, glm::vec3 position, glm::quat rotation);
  void EmptyShredder();  // ToyPool.PoolFinished
  bool IsCleaningProcedureActive() const { return _isCleaningProcedureActive; }
  int ToysBeingShredded() const { return static_cast<int>(_toysBeingShredded.size()); }
  // Every merged toy made of `reference`, gone ones included.
  const std::vector<Engine::ObjectRef<Engine::SceneObject>>& MergedToys(const Engine::Addressing::ModelReference& reference) const;

  Engine::ObjectRef<ToyShredZone> toyShredZone;          // authored
  int maxShredCapacity = 4;                              // merged toys kept whole at once
  Engine::ObjectRef<Engine::Transform> mergePoint;       // the matcher's
  bool twoSidedShredder = false;                         // the matcher's: drop at once
  float animationDuration = 0.2f;                        // seconds of the move to the merge point

 private:
  void LoadAndSpawn(const ToyMetadata& toyMetadata, glm::vec3 position, glm::quat rotation);
  void SpawnToyFromLoadedReference(const ToyMetadata& toyMetadata, glm::vec3 position, glm::quat rotation);
  void EnqueueSpawnForAfterInitialization(const Engine::Addressing::ModelReference& reference, glm::vec3 position);
  void OnMergedToyMade(const Engine::Addressing::ModelReference& reference, Engine::SceneObject& toy);
  void ReleaseOverCapacity();
  Engine::Coroutine Sweep();

  std::map<Engine::Addressing::ModelReference, Engine::Addressing::LoadHandle> _asyncOperationHandles;
  std::map<Engine::Addressing::ModelReference, std::vector<Engine::ObjectRef<Engine::SceneObject>>> _mergedToys;
  std::map<Engine::Addressing::ModelReference, std::deque<glm::vec3>> _queuedSpawnRequests;
  std::map<long, Engine::ObjectRef<Engine::SceneObject>> _toysBeingShredded;  // by object identity
  bool _isCleaningProcedureActive = false;
  Engine::Connection poolFinished;
};

}  // namespace Vessik::Toys
