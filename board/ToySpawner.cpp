/*
 * Turns requests for toys into shared model loads and asynchronous copies, and decides which kinds
 * go where on the board. The level spawns, the grids and the restore of a saved board all end in
 * Spawn, which starts a load, copies from a finished one or queues behind a running one. The
 * handles, queues, live toys and pending counts share one key, the model reference, and must
 * change together: Remove releases a model only when its live list is empty and its pending count
 * is zero. Pacing and completion run in coroutines that take their lists by value, because they
 * outlive the call that starts them.
 */
#include "board/ToySpawner.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <variant>

#include "board/MatchObjects.h"
#include "board/NotifyOnDestroy.h"
#include "board/Toy.h"
#include "board/ToyMovement.h"
#include "board/ToyPicker.h"
#include "board/ToyScaleDataController.h"
#include "foundation/ArrayExtensions.h"
#include "foundation/analytics/EventSender.h"
#include "platform/addressing/AssetAddressing.h"
#include "platform/engine/Game.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"

namespace Vessik::Toys {

using Analytics::EventSender;
using Engine::Addressing::AssetAddressing;
using Engine::Random;
using Engine::SceneObject;
using Enums::GameType;

namespace {

ToySpawner::Kinds Joined(const ToySpawner::Kinds& first, const ToySpawner::Kinds& second) {
  ToySpawner::Kinds all = first;
  all.insert(all.end(), second.begin(), second.end());
  return all;
}

// Removes null entries first, so the list may come back shorter, then sorts on keys computed once
// per kind. One order gives one variant alternative for the whole list, so values of the same type
// are compared. Kinds with equal keys keep their earlier order.
void StableSortBy(ToySpawner::Order order, ToySpawner::Kinds& toys, bool palomirLevels) {
  auto key = [&](const ToyMetadata& kind) -> std::variant<std::string, int, float> {
    switch (order) {
      case ToySpawner::Order::Id: return kind.ToyId();
      case ToySpawner::Order::Name: return kind.Name();
      case ToySpawner::Order::Level: return palomirLevels ? kind.UnlockLevelPalomir() : kind.Level();
      case ToySpawner::Order::SpawnProbability: return kind.SpawnProbability();
    }
    // Reached only by a value outside Order, and only when the list holds a kind, since an empty
    // list computes no key. The keys are built before any entry moves, so a throw leaves the kinds
    // in their old order.
    throw std::out_of_range("order");
  };
  std::erase_if(toys, [](const auto& kind) { return !kind; });
  std::vector<std::pair<std::variant<std::string, int, float>, Engine::ObjectRef<ToyMetadata>>> keyed;
  for (auto& kind : toys) keyed.emplace_back(key(*kind), kind);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < toys.size(); ++i) toys[i] = keyed[i].second;
}

}  // namespace

// ---- the model bookkeeping ----

void ToySpawner::OnDestroyed() {
  auto& addressing = AssetAddressing::Current();
  for (auto& [reference, handle] : _asyncOperationHandles) addressing.Release(handle);
  _asyncOperationHandles.clear();
  _queuedSpawnRequests.clear();
}

void ToySpawner::Spawn(const ToyMetadata& kind, glm::vec3 position, Spawned onSpawned) {
  const ModelReference& reference = kind.Toy();
  if (!AssetAddressing::Current().IsValidKey(reference)) return;
  // Counted at the request, not when the toy appears, so Remove keeps the model while this toy is
  // on its way. The placing callback or the failed-load branch takes the count back.
  ++_pendingSpawns[reference];
  auto stored = _asyncOperationHandles.find(reference);
  if (stored == _asyncOperationHandles.end()) {
    LoadAndSpawn(kind, position, std::move(onSpawned));
  } else if (stored->second->IsDone()) {
    SpawnToyFromLoadedReference(kind, position, std::move(onSpawned));
  } else {
    // The kind is not queued: the load's callback spawns the waiting requests with the kind that
    // began the load.
    _queuedSpawnRequests[reference].push_back({position, std::move(onSpawned)});
  }
}

void ToySpawner::LoadAndSpawn(const ToyMetadata& kind, glm::vec3 position, Spawned onSpawned) {
  auto& addressing = AssetAddressing::Current();
  const ModelReference reference = kind.Toy();
  auto handle = addressing.LoadAsync(reference);
  // Stored before the callback is registered, because the callback and SpawnToyFromLoadedReference
  // look the handle up here. A second request for the model then finds the entry and queues
  // instead of loading again.
  _asyncOperationHandles[reference] = handle;
  // Held as a reference that can be tested, because the kind may be gone when the load ends.
  Engine::ObjectRef<const ToyMetadata> kindRef(&kind);
  handle->OnCompleted(*this, [this, reference, kindRef, position, onSpawned](Engine::Addressing::ModelLoad& load) {
    auto queued = std::exchange(_queuedSpawnRequests[reference], {});
    if (load.Failed() || !kindRef) {
      Engine::Log::Warning("The model {} did not load; {} of its toys are not spawned", reference.key, queued.size() + 1);
      // Takes back the request that began the load and those behind it: with 2 queued, 3 pending
      // spawns go. Erasing the handle below lets a later Spawn of this model start a new load.
      _pendingSpawns[reference] -= static_cast<int>(queued.size()) + 1;
      AssetAddressing::Current().Release(_asyncOperationHandles[reference]);
      _asyncOperationHandles.erase(reference);
      return;
    }
    SpawnToyFromLoadedReference(*kindRef, position, onSpawned);
    for (auto& request : queued) SpawnToyFromLoadedReference(*kindRef, request.position, std::move(request.onSpawned));
  });
}

void ToySpawner::SpawnToyFromLoadedReference(const ToyMetadata& kind, glm::vec3 position, Spawned onSpawned) {
  // The reference and the id are copied for the callback, which runs later and must not depend on
  // `kind`.
  const ModelReference reference = kind.Toy();
  const std::string toyId = kind.ToyId();
  auto handle = _asyncOperationHandles[reference];
  auto placed = [this, reference, toyId, onSpawned = std::move(onSpawned)](SceneObject& toy) {
    // The pending count falls in the same callback that lists the live toy, so Remove does not run
    // between the two and find neither.
    --_pendingSpawns[reference];
    _spawnedToys[reference].emplace_back(toy);
    if (auto* pool = ToyPool::Instance()) pool->AddToy(toyId, toy);
    // Ties the toy's destruction to Remove, and carries the reference and id that Remove needs to
    // find the model and the pool entry.
    auto& notifier = toy.Add<NotifyOnDestroy>();
    notifier.assetReference = reference;
    notifier.toyId = toyId;
    notifier.removal = notifier.Destroyed.Subscribe(
        *this, [this](const ModelReference& ref, NotifyOnDestroy& from, const std::string& id) { Remove(ref, from, id); });
    // Quorrel toys use ToyMovement and the other editions' toys use ToyPicker; where a toy has
    // both, exactly one of them is enabled.
    bool pairBoard = Edition() == GameType::Quorrel;
    auto* picker = toy.Get<Tavolin::ToyPicker>();
    if (picker) picker->SetEnabled(!pairBoard);
    if (auto* movement = toy.Get<ToyMovement>()) movement->SetEnabled(pairBoard);
    auto* scales = ToyScaleDataController::Instance();
    glm::vec3 boardScale = scales ? scales->DefaultToyScale() : glm::vec3(1.0f);
    // A missing picker or scale controller counts as 1. A picker scale of 1.5 with a board scale
    // of 0.8 gives 1.2.
    toy.transform().SetLocalScale((picker ? picker->scaleValue : 1.0f) * boardScale);
    // Called last, so the caller gets a toy that is already listed, wired to Remove and scaled.
    if (onSpawned) onSpawned(toy);
  };
  AssetAddressing::Current().InstantiateAsync(handle, position, glm::quat(1, 0, 0, 0), nullptr, *this, std::move(placed));
}

bool ToySpawner::IsSpawning() const {
  bool loading = std::any_of(_asyncOperationHandles.begin(), _asyncOperationHandles.end(),
                             [](const auto& entry) { return !entry.second->IsDone(); });
  return loading || AssetAddressing::Current().HasPendingInstances(*this);
}

void ToySpawner::Remove(const ModelReference& reference, NotifyOnDestroy& notifier, const std::string& toyId) {
  // The pool is told first, while the notifier's owner has not yet been handed back to the
  // addressing.
  if (auto* pool = ToyPool::Instance()) pool->OnToyDestroyed(toyId, notifier.Owner());
  auto& addressing = AssetAddressing::Current();
  addressing.ReleaseInstance(notifier.Owner());
  auto& toys = _spawnedToys[reference];
  std::erase_if(toys, [](const auto& toy) { return !toy; });
  // A replay's toys of this kind may still be on their way.
  if (!toys.empty() || _pendingSpawns[reference] > 0) return;
  auto stored = _asyncOperationHandles.find(reference);
  // The entry can be gone already, since OnDestroyed releases and clears every handle; leaving
  // here keeps the model from being released twice.
  if (stored == _asyncOperationHandles.end()) return;
  addressing.Release(stored->second);
  _asyncOperationHandles.erase(stored);
}

void ToySpawner::Arm() const {
  if (auto* pool = ToyPool::Instance()) pool->ResetPoolFinishEventInvoking();
}

// ---- reading the authored setup ----

GameType ToySpawner::Edition() const {
  // Without user data the board plays as Tavolin.
  GameType edition = userData ? userData->GameType() : GameType::Tavolin;
  Enums::EditionIndex(edition);  // throws outside 0 to 2
  return edition;
}

// Without level progress the level is 1, so only kinds due by level 1 are eligible and the next
// level is 2.
int ToySpawner::CurrentLevel() const { return levelProgress ? levelProgress->CurrentLevel() : 1; }

bool ToySpawner::IsEligible(const ToyMetadata& kind) const {
  int first = Edition() == GameType::Palomir ? kind.UnlockLevelPalomir() : kind.Level();
  return first <= CurrentLevel();
}

ToySpawner::Kinds ToySpawner::LevelSpawnKinds() const {
  switch (Edition()) {
    case GameType::Quorrel: return Joined(unbreakableToys, fastFoodObjects);
    case GameType::Tavolin: return unbreakableToys;
    case GameType::Palomir: return fastFoodObjects;
  }
  throw std::out_of_range("gameType");
}

// Wider than the level spawn's kinds: Tavolin adds vessikFastFoodObjects and Palomir adds
// unbreakableToys, so a saved id from those lists still finds its kind.
ToySpawner::Kinds ToySpawner::SavedBoardCatalogue() const {
  return Joined(unbreakableToys, Edition() == GameType::Tavolin ? vessikFastFoodObjects : fastFoodObjects);
}

void ToySpawner::MakeSpawnerSceneActive() const {
  if (Engine::Scene* scene = Owner().OwningScene()) Engine::Game::Current().Scenes().SetActiveScene(*scene);
}

glm::vec3 ToySpawner::GetRandomPositionInBounds() const {
  Engine::Bounds box = gameZone ? gameZone->spawnBounds : Engine::Bounds{};
  glm::vec3 low = box.min(), high = box.max();
  return {Random::Between(low.x, high.x), Random::Between(low.y, high.y), Random::Between(low.z, high.z)};
}

// Works from the smaller of the kinds asked for and the kinds eligible. Interval / TotalSpawnTime
// is a tenth, so 30 kinds give 3: a pause of 0.05 s after every third kind, ten pauses and 0.5 s
// in all. The result is truncated, so 25 gives 2, and fewer than 10 kinds give 0, which the
// callers take as no pauses.
int ToySpawner::GetDelayConstant(int toyCount, const Kinds& toys) const {
  int eligible = static_cast<int>(std::count_if(toys.begin(), toys.end(), [&](const auto& kind) { return kind && IsEligible(*kind); }));
  int m = toyCount;
  if (eligible < toyCount) {
    Engine::Log::Info("<color=red>{0}</color> toys can be spawned due to toyMetadata -> level", eligible);
    m = eligible;
  }
  return static_cast<int>(static_cast<float>(m) * Interval / TotalSpawnTime);
}

void ToySpawner::SortToysList(Order order, Kinds& toys) { StableSortBy(order, toys, false); }

void ToySpawner::SortToysListForPalomir(Order order, Kinds& toys) { StableSortBy(order, toys, true); }

// ---- the level spawn ----

void ToySpawner::SpawnToys(int toyCount, Action allToysSpawned) {
  MakeSpawnerSceneActive();
  Kinds kinds = LevelSpawnKinds();
  EventSender::LogMilestoneEvent("spawn_toys_begin", 1, "count");
  switch (Edition()) {
    case GameType::Tavolin: StartTask(SpawnInDelayedGroups(toyCount, kinds, VessikedToyCount, std::move(allToysSpawned))); break;
    case GameType::Palomir: StartTask(SpawnColourGroups(toyCount, kinds, std::move(allToysSpawned))); break;
    case GameType::Quorrel: StartTask(SpawnInDelayedGroups(toyCount, kinds, PairCount, std::move(allToysSpawned))); break;
  }
}

void ToySpawner::SpawnKind(const ToyMetadata& kind, int toysPerKind) {
  // Two toys mean the Quorrel pair, whose second toy may depend on where the first lies; any other
  // number gets independent random points.
  if (toysPerKind == PairCount) {
    SpawnPair(kind);
    return;
  }
  for (int i = 0; i < toysPerKind; ++i) Spawn(kind, GetRandomPositionInBounds(), nullptr);
}

void ToySpawner::SpawnPair(const ToyMetadata& kind) {
  Engine::Bounds box = gameZone ? gameZone->spawnBounds : Engine::Bounds{};
  float z = 0;
  float x = SpawnMainToy(box, kind, z);
  // True means that no second toy was requested, so one is sent to a random point and the kind
  // still gets its two.
  if (SpawnPairToy(box, x, z, kind)) {
    Engine::Log::Warning("The pair rule {} places nothing; the second {} goes to a random point",
                         static_cast<int>(toySpawnLogic), kind.ToyId());
    Spawn(kind, GetRandomPositionInBounds(), nullptr);
  }
}

// Draws kinds without putting them back: indexPool holds the indices not yet drawn, and once it is
// empty the remaining steps spawn nothing. With 5 kinds asked for and 3 eligible, 3 come out.
// `counter` counts kinds, not toys.
Engine::Coroutine ToySpawner::SpawnInDelayedGroups(int toyCount, Kinds kinds, int toysPerKind, Action allToysSpawned) {
  int counter = 0;
  std::vector<int> indexPool(kinds.size());
  std::iota(indexPool.begin(), indexPool.end(), 0);
  Engine::Log::Info("{}:{}", kinds.size(), toyCount);
  int delayConstant = GetDelayConstant(toyCount, kinds);
  Engine::Log::Info("{}", delayConstant);
  for (int step = 0; step < toyCount; ++step) {
    const ToyMetadata* accepted = nullptr;
    while (!indexPool.empty() && !accepted) {
      int at = Random::RangeExclusive(0, static_cast<int>(indexPool.size()));
      const ToyMetadata* kind = kinds[indexPool[at]].Get();
      // Erased before the test, so a null or ineligible kind is dropped for good and the loop is
      // sure to end.
      indexPool.erase(indexPool.begin() + at);
      if (kind && IsEligible(*kind)) accepted = kind;
    }
    if (accepted) {
      SpawnKind(*accepted, toysPerKind);
      ++counter;
    }
    // The constant is tested first because a value of 0 would make the modulo divide by zero.
    if (delayConstant >= 1 && counter % delayConstant == 0) co_await Engine::GameSeconds{Interval};
  }
  Engine::Log::Info("<color=yellow>{0}</color> toys are spawned.", counter);
  EventSender::LogMilestoneEvent("spawn_toys_completed", 1, "count");
  co_await Finish(std::move(allToysSpawned));
}

// Shares the count over the groups numbered from 1, leaving out value 0, and draws each share at
// random from the eligible kinds that the previous run did not use. With 14 asked for and 4
// groups, perGroup is 3 and remainder is 2, so the groups want 4, 4, 3 and 3.
Engine::Coroutine ToySpawner::SpawnColourGroups(int toyCount, Kinds kinds, Action allToysSpawned) {
  int delayConstant = GetDelayConstant(toyCount, kinds);
  int counter = 0;
  const int groups = ToyTypeGroupNameCount - 1;
  const int perGroup = toyCount / groups, remainder = toyCount % groups;
  int remainderSpent = 0;
  Kinds chosen;
  for (int g = 1; g <= groups; ++g) {
    auto group = static_cast<ToyTypeGroup>(g);
    std::vector<std::pair<int, Engine::ObjectRef<ToyMetadata>>> keyed;
    for (const auto& kind : kinds) {
      if (!kind || kind->ToyType() != group || !IsEligible(*kind)) continue;
      if (std::find(_lastSelectedToys.begin(), _lastSelectedToys.end(), kind) != _lastSelectedToys.end()) continue;
      // A random key per kind, followed by the sort, shuffles the group, so its first `wanted`
      // entries are a random draw.
      keyed.emplace_back(Random::RangeExclusive(0, 1 << 30), kind);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int wanted = perGroup + (remainderSpent < remainder ? 1 : 0);
    if (static_cast<int>(keyed.size()) < wanted) {
      Engine::Log::Warning("Toy group {} holds {} fresh kinds of the {} asked for; the missing ones are skipped",
                           ToString(group), keyed.size(), wanted);
    }
    for (int j = 0; j < wanted; ++j) {
      // An extra place counts as spent even if the group has no kind left for it, so a short
      // group's share does not pass to a later group. This is why the loop continues past missing
      // entries instead of breaking off.
      if (j >= perGroup) ++remainderSpent;
      if (j >= static_cast<int>(keyed.size())) continue;
      SpawnKind(*keyed[j].second, VessikedToyCount);
      chosen.push_back(keyed[j].second);
      Engine::Log::Info("Toy Group:<color=yellow>{0}</color>", ToString(group));
      ++counter;
      if (delayConstant >= 1 && counter % delayConstant == 0) co_await Engine::GameSeconds{Interval};
    }
  }
  // Replaces the earlier selection, so a kind sits out one run and may return in the one after. It
  // is stored only when every group has been drawn.
  _lastSelectedToys = std::move(chosen);
  Engine::Log::Info("<color=yellow>{0}</color> toys are spawned.", counter);
  EventSender::LogMilestoneEvent("spawn_toys_completed", 1, "count");
  co_await Finish(std::move(allToysSpawned));
}

Engine::Coroutine ToySpawner::Finish(Action completion) {
  co_await Engine::GameSeconds{1};
  if (completion) completion();
  Arm();
}

// ---- the pair placement ----

float ToySpawner::SpawnMainToy(const Engine::Bounds& box, const ToyMetadata& kind, float& z) {
  glm::vec3 low = box.min(), high = box.max();
  glm::vec3 at{Random::Between(low.x, high.x), Random::Between(low.y, high.y), Random::Between(low.z, high.z)};
  Spawn(kind, at, nullptr);
  z = at.z;
  return at.x;
}

bool ToySpawner::SpawnPairToy(const Engine::Bounds& box, float x, float z, const ToyMetadata& kind) {
  glm::vec3 low = box.min(), high = box.max(), c = box.center;
  auto uniform = [](float a, float b) { return Random::Between(a, b); };
  // The first toy's height is not passed in, so y is a new draw and the mirror rules tie the
  // second toy to the first only in x and z.
  float y = uniform(low.y, high.y);
  // Reflection through the box centre: with the centre at 1, an x of 3 becomes -1. A point inside
  // the box stays inside.
  float mirroredX = 2 * c.x - x, mirroredZ = 2 * c.z - z;
  glm::vec3 at;
  switch (toySpawnLogic) {
    case ToySpawnLogic::FullRandom:
      Engine::Log::Info("FullRandom");
      at = {uniform(low.x, high.x), y, uniform(low.z, high.z)};
      break;
    case ToySpawnLogic::CenterMirror:
      Engine::Log::Info("CenterMirror");
      at = {mirroredX, 2 * c.y - y, mirroredZ};
      break;
    case ToySpawnLogic::AxisMirror: {
      Engine::Log::Info("AxisMirror");
      // One coin decides the axis: either z is mirrored and x kept, or x is mirrored and z kept.
      bool mirrorZ = Random::Unit() < 0.5f;
      at = {mirrorZ ? x : mirroredX, y, mirrorZ ? mirroredZ : z};
      break;
    }
    case ToySpawnLogic::RandomMirror: {
      Engine::Log::Info("RandomMirror");
      // One draw picks among three rules of nearly equal weight: 0.2 mirrors x and z, 0.5 mirrors
      // z alone and 0.8 mirrors x alone.
      float v = Random::Unit();
      if (v < 0.33f) {
        at = {mirroredX, 2 * c.y - y, mirroredZ};
      } else if (v < 0.66f) {
        at = {x, y, mirroredZ};
      } else {
        at = {mirroredX, y, z};
      }
      break;
    }
    case ToySpawnLogic::RandomOppositeSide: {
      Engine::Log::Info("RandomOppositeSide");
      // A coin picks the axis that is limited to the half opposite the first toy; the other axis
      // stays free. With z from -2 to 2 and the first toy at -1, the second gets a z from 0 to 2.
      // A toy exactly at the centre counts as lying in the upper half.
      if (Random::Unit() < 0.5f) {
        at = {uniform(low.x, high.x), y, z < c.z ? uniform(c.z, high.z) : uniform(low.z, c.z)};
      } else {
        at = {x < c.x ? uniform(c.x, high.x) : uniform(low.x, c.x), y, uniform(low.z, high.z)};
      }
      break;
    }
    // A rule outside the enum leaves before Spawn is reached, and SpawnPair then places the second
    // toy.
    default: return true;
  }
  Spawn(kind, at, nullptr);
  return false;
}

// ---- the level-1 grids ----

void ToySpawner::StartTutorial(Action completion) {
  StartGrid(Joined(unbreakableToys, fastFoodObjects), tutorialToyCount, 2, std::move(completion));
}

void ToySpawner::StartTutorialTavolin(Action completion) {
  StartGrid(vessikTutorialObjects, tavolinTutorialToyCount, 3, std::move(completion));
}

void ToySpawner::StartTutorialPalomir(Action completion) {
  StartGrid(fastFoodTutorialObjects, tavolinTutorialToyCount, 3, std::move(completion));
}

// Gives every chosen kind one toy in each column, so the number of columns is also the number of
// toys per kind. The list is a copy, so sorting it leaves the authored lists as they are.
void ToySpawner::StartGrid(Kinds kinds, int rows, int columns, Action completion) {
  MakeSpawnerSceneActive();
  // This also removes null entries, which lets the loop below use each kind without a test.
  SortToysList(Order::Level, kinds);
  Kinds chosen;
  auto& addressing = AssetAddressing::Current();
  for (const auto& kind : kinds) {
    if (static_cast<int>(chosen.size()) == rows) break;
    // Spawn ignores a kind without a valid model, and WaitForKinds would then wait for its toy
    // without end, so such kinds must be left out here.
    if (addressing.IsValidKey(kind->Toy())) {
      chosen.push_back(kind);
    } else {
      Engine::Log::Warning("The level-1 kind {} has no model; it is skipped", kind->ToyId());
    }
  }
  int n = static_cast<int>(chosen.size());
  if (n < rows) Engine::Log::Warning("The level-1 list holds {} kinds with models of the {} rows; it lays out {}", n, rows, n);

  // rowOrders[k][j] is the row of kind j in column k. Reverse turns only column 1: with 3 rows,
  // kind 0 lies in row 2 there and in row 0 of the other columns.
  std::vector<std::vector<int>> rowOrders(columns);
  for (int k = 0; k < columns; ++k) {
    rowOrders[k].resize(n);
    std::iota(rowOrders[k].begin(), rowOrders[k].end(), 0);
    if (tutorialToyOrder == TutorialToyOrder::Random) Core::ArrayExtensions::ShuffleList(rowOrders[k]);
    if (tutorialToyOrder == TutorialToyOrder::Reverse && k == 1) std::reverse(rowOrders[k].begin(), rowOrders[k].end());
  }
  EventSender::LogMilestoneEvent("spawn_tutorial_toys_begin", 1, "count");
  Engine::Bounds box = gameZone ? gameZone->spawnBounds : Engine::Bounds{};
  // Measured from the centre in parts of the width, two columns lie at -0.25 and 0.25, and three
  // at -0.25, 0 and 0.25.
  float columnStep = columns == 2 ? 0.5f : 0.25f;
  for (int j = 0; j < n; ++j) {
    for (int k = 0; k < columns; ++k) {
      float x = box.center.x + (static_cast<float>(k) * columnStep - 0.25f) * box.size.x;
      // Puts the toy in the middle of its row: with 4 rows over a depth of 8, the centres lie 1,
      // 3, 5 and 7 from the low edge. Without chosen kinds the loops do not run, so n is not 0 in
      // this division.
      float z = box.min().z + (static_cast<float>(rowOrders[k][j]) + 0.5f) * box.size.z / static_cast<float>(n);
      Spawn(*chosen[j], {x, box.min().y, z}, nullptr);
    }
  }
  StartTask(WaitForKinds(std::move(chosen), std::move(completion)));
}

// One live toy per kind is enough, even if others of that kind are still to come. An entry that is
// empty or holds only dead references does not count. An empty list passes, so a grid without
// kinds still completes.
bool ToySpawner::EveryKindHasALiveToy(const Kinds& kinds) const {
  return std::all_of(kinds.begin(), kinds.end(), [&](const auto& kind) {
    auto found = _spawnedToys.find(kind->Toy());
    return found != _spawnedToys.end() &&
           std::any_of(found->second.begin(), found->second.end(), [](const auto& toy) { return bool(toy); });
  });
}

// The wait refers to `chosen` in the coroutine's own frame, so the list stays valid for as long as
// the wait lasts.
Engine::Coroutine ToySpawner::WaitForKinds(Kinds chosen, Action completion) {
  // New toys of every chosen kind, never the toys of a level just left.
  co_await Engine::Until{[this, &chosen] { return EveryKindHasALiveToy(chosen); }};
  EventSender::LogMilestoneEvent("spawn_tutorial_toys_completed", 1, "count");
  if (completion) completion();
  Arm();
}

// ---- the saved board and the next level ----

void ToySpawner::SpawnSavedObjects(Action completion) {
  MakeSpawnerSceneActive();
  Kinds catalogue = SavedBoardCatalogue();
  auto kindOf = [&](const std::string& toyId) -> const ToyMetadata* {
    // The first match wins, so for an id in both lists unbreakableToys goes before the food.
    auto found = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& kind) { return kind && kind->ToyId() == toyId; });
    if (found != catalogue.end()) return found->Get();
    Engine::Log::Warning("The saved toy {} is not in the catalogue; it is skipped", toyId);
    return nullptr;
  };
  // Captures nothing, because it runs once the toy exists, after this call has returned.
  auto sendToRack = [](SceneObject& toy) {
    if (auto* rack = Tavolin::MatchObjects::Instance()) rack->GameLoadSendToyToSlots(toy);
  };
  // A saved position that is not finite, or lies outside the play area, would
  // leave a toy no finger can reach: it is put back inside.
  int misplaced = 0;
  auto placed = [&](glm::vec3 saved) {
    if (!gameZone || gameZone->bounds.Contains(saved)) return saved;  // NaN is contained nowhere
    ++misplaced;
    bool finite = std::isfinite(saved.x) && std::isfinite(saved.y) && std::isfinite(saved.z);
    // A finite point moves to the nearest place in the zone's bounds. NaN or infinity gives no
    // usable nearest place, so a random point in spawnBounds replaces it.
    return finite ? gameZone->bounds.ClosestPoint(saved) : GetRandomPositionInBounds();
  };
  if (toyDataInSlotLogger) {
    for (const auto& record : toyDataInSlotLogger->ToyDatas()) {
      // The kind is looked up before the position is checked, so a skipped toy does not count as
      // misplaced.
      if (const ToyMetadata* kind = kindOf(record.toyId)) Spawn(*kind, placed(record.Position()), sendToRack);
    }
  }
  if (toyDataLogger) {
    for (const auto& record : toyDataLogger->ToyDatas()) {
      if (const ToyMetadata* kind = kindOf(record.toyId)) Spawn(*kind, placed(record.Position()), nullptr);
    }
  }
  if (misplaced > 0) {
    Engine::Log::Warning("{} saved toys lay outside the play area or nowhere; they are put back inside", misplaced);
  }
  StartTask(FinishRestore(std::move(completion)));
}

Engine::Coroutine ToySpawner::FinishRestore(Action completion) {
  // Every request is issued by now; the toys come in later frames.
  co_await Engine::NextFrame{};
  if (completion) completion();
  Arm();
}

// Only an exact match counts: on level 4 this collects the kinds of level 5 and none that were due
// earlier.
std::vector<ToySpawner::ModelReference> ToySpawner::GetToysForNextLevel() const {
  const int next = CurrentLevel() + 1;
  std::vector<ModelReference> found;
  auto collect = [&](const Kinds& kinds, bool palomirLevels) {
    for (const auto& kind : kinds) {
      if (kind && (palomirLevels ? kind->UnlockLevelPalomir() : kind->Level()) == next) found.push_back(kind->Toy());
    }
  };
  // Palomir matches fastFoodObjects by their Palomir unlock level and Quorrel by their ordinary
  // level, so the same kind can be due on different levels.
  switch (Edition()) {
    case GameType::Palomir: collect(fastFoodObjects, true); break;
    case GameType::Tavolin:
      collect(unbreakableToys, false);
      collect(vessikFastFoodObjects, false);
      break;
    case GameType::Quorrel:
      collect(unbreakableToys, false);
      collect(fastFoodObjects, false);
      break;
  }
  return found;
}

}  // namespace Vessik::Toys
