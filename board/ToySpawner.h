#pragma once
// Puts a level's toys on the board from the toy catalogue. Every spawn
// operation first makes the spawner's scene active, issues its requests,
// runs its caller's completion action and then arms the ToyPool:
//   SpawnToys            the level spawn (Tavolin, Palomir, Quorrel from level 2),
//                        completion 1 s of game time after its last group;
//   StartTutorial...     the level-1 grids, completion once every chosen kind
//                        has a live toy;
//   SpawnSavedObjects    the restore of a saved board, completion the frame
//                        after its requests, before any restored toy exists.
// A kind's model is loaded once through the asset addressing, shared by its
// toys and released when its last toy is gone and no spawn of it is on its
// way (a replay asks for new toys before the old ones go); requests made
// while it loads wait in a queue, each with its own position and completion.
// Toys exist only once their loads and instantiations complete, in later
// frames.
// Data that can not be laid out (a kind without a model, a short list or
// group, a saved id missing from the catalogue) is logged as a warning and
// skipped; the rest is laid out.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "board/GameZone.h"
#include "board/ToyMetadata.h"
#include "board/ToyPool.h"
#include "foundation/Enums.h"
#include "foundation/ToyDataInSlotLogger.h"
#include "foundation/ToyDataLogger.h"
#include "foundation/UserData.h"
#include "level/LevelProgress.h"
#include "platform/addressing/ModelLoad.h"
#include "platform/addressing/ModelReference.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Toys {

class NotifyOnDestroy;

class ToySpawner : public Engine::Component {
 public:
  using Kinds = std::vector<Engine::ObjectRef<ToyMetadata>>;
  using Action = std::function<void()>;
  using Spawned = std::function<void(Engine::SceneObject&)>;
  using ModelReference = Engine::Addressing::ModelReference;

  static constexpr int PairCount = 2;         // toys per kind in Quorrel
  static constexpr int VessikedToyCount = 3;  // toys per kind in the rack editions
  static constexpr float Interval = 0.05f;    // seconds of game time between groups
  static constexpr float TotalSpawnTime = 0.5f;

  enum class Order { Id = 0, Name = 1, Level = 2, SpawnProbability = 3 };
  enum class TutorialToyOrder { Same = 0, Random = 1, Reverse = 2 };
  enum class ToySpawnLogic { FullRandom = 0, CenterMirror = 1, AxisMirror = 2, RandomMirror = 3, RandomOppositeSide = 4 };

  // Lets go of every model it holds.
  void OnDestroyed() override;

  // `toyCount` kinds, three toys each (two in Quorrel), at random spawn points.
  void SpawnToys(int toyCount, Action allToysSpawned);
  void StartTutorial(Action completion);         // Quorrel level 1
  void StartTutorialTavolin(Action completion);  // Tavolin level 1
  void StartTutorialPalomir(Action completion);  // Palomir level 1
  void SpawnSavedObjects(Action completion);
  // The models of the kinds that first appear on the next level.
  std::vector<ModelReference> GetToysForNextLevel() const;

  // One toy of `kind` at a world position; `onSpawned` (may be empty) gets it.
  void Spawn(const ToyMetadata& kind, glm::vec3 position, Spawned onSpawned);
  glm::vec3 GetRandomPositionInBounds() const;
  // The number of kinds spawned between two pauses of the level spawn.
  int GetDelayConstant(int toyCount, const Kinds& toys) const;
  // Stable ascending sorts; an Order outside its values throws std::out_of_range.
  static void SortToysList(Order order, Kinds& toys);
  static void SortToysListForPalomir(Order order, Kinds& toys);
  // The pair placement: the first toy anywhere in `box` (its x returned, its z
  // in `z`), the second by toySpawnLogic; true when the rule placed nothing.
  float SpawnMainToy(const Engine::Bounds& box, const ToyMetadata& kind, float& z);
  bool SpawnPairToy(const Engine::Bounds& box, float x, float z, const ToyMetadata& kind);

  // Some toy asked for is not made yet: its model still loads, or its copy
  // waits for its frame.
  bool IsSpawning() const;

  // Live toys by model; a kind's entry stays, empty, after its last toy is gone.
  const std::map<ModelReference, ToyPool::ToyList>& SpawnedToys() const { return _spawnedToys; }

  Engine::ObjectRef<Levels::LevelProgress> levelProgress;  // authored: eligibility
  int tutorialToyCount = 4;                                // rows of the Quorrel level-1 grid
  int tavolinTutorialToyCount = 3;                         // rows of the rack editions' level-1 grid
  TutorialToyOrder tutorialToyOrder = TutorialToyOrder::Same;
  Engine::ObjectRef<GameZone> gameZone;                    // authored: spawnBounds
  ToySpawnLogic toySpawnLogic = ToySpawnLogic::FullRandom;
  Engine::ObjectRef<Core::UserData> userData;              // authored: gameType
  Engine::ObjectRef<Data::ToyDataLogger> toyDataLogger;    // authored: saved board toys
  Engine::ObjectRef<Data::ToyDataInSlotLogger> toyDataInSlotLogger;  // authored: saved rack toys
  Kinds unbreakableToys;          // toys of Tavolin and Quorrel
  Kinds fastFoodObjects;          // food of Palomir (and Quorrel)
  Kinds vessikFastFoodObjects;    // further kinds of Tavolin: saved board, next level
  Kinds fastFoodTutorialObjects;  // Palomir level 1
  Kinds vessikTutorialObjects;    // Tavolin level 1

 private:
  struct QueuedSpawn {
    glm::vec3 position;
    Spawned onSpawned;
  };

  Engine::Coroutine SpawnInDelayedGroups(int toyCount, Kinds kinds, int toysPerKind, Action allToysSpawned);
  Engine::Coroutine SpawnColourGroups(int toyCount, Kinds kinds, Action allToysSpawned);
  Engine::Coroutine WaitForKinds(Kinds chosen, Action completion);
  Engine::Coroutine FinishRestore(Action completion);
  Engine::Coroutine Finish(Action completion);
  void StartGrid(Kinds kinds, int rows, int columns, Action completion);
  void SpawnKind(const ToyMetadata& kind, int toysPerKind);
  void SpawnPair(const ToyMetadata& kind);
  void LoadAndSpawn(const ToyMetadata& kind, glm::vec3 position, Spawned onSpawned);
  void SpawnToyFromLoadedReference(const ToyMetadata& kind, glm::vec3 position, Spawned onSpawned);
  void Remove(const ModelReference& reference, NotifyOnDestroy& notifier, const std::string& toyId);
  void Arm() const;
  bool EveryKindHasALiveToy(const Kinds& kinds) const;

  Enums::GameType Edition() const;
  int CurrentLevel() const;
  bool IsEligible(const ToyMetadata& kind) const;  // level ≤ current (Palomir: unlockLevelPalomir)
  Kinds LevelSpawnKinds() const;
  Kinds SavedBoardCatalogue() const;
  void MakeSpawnerSceneActive() const;

  std::map<ModelReference, Engine::Addressing::LoadHandle> _asyncOperationHandles;  // one load per kind
  std::map<ModelReference, std::deque<QueuedSpawn>> _queuedSpawnRequests;           // asked while loading
  std::map<ModelReference, ToyPool::ToyList> _spawnedToys;
  std::map<ModelReference, int> _pendingSpawns;  // asked for, not yet placed
  Kinds _lastSelectedToys;  // kinds of the previous Palomir level spawn
};

}  // namespace Vessik::Toys
