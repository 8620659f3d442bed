/*
 * Keeps the toys as a vector of kinds, each with its own list of references, and answers questions
 * about them by linear search. AddToy fills the lists and OnToyDestroyed shrinks them, raising the
 * events when a kind or the whole pool runs out. A reference to a destroyed toy can linger in a
 * list and then tests false, so the queries filter or test entries before using them. Layers tell
 * where a toy is, except in the rack, where the picker's isInSlot does.
 */
#include "board/ToyPool.h"

#include <algorithm>

#include "board/MatchObjects.h"
#include "board/ToyPicker.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"

namespace Vessik::Toys {

using Engine::SceneObject;

namespace {
ToyPool::ToyList LiveOnly(const ToyPool::ToyList& toys) {
  ToyPool::ToyList live;
  for (const auto& toy : toys) {
    if (toy) live.push_back(toy);
  }
  return live;
}

// Rack toys keep the board's layer: the rack's own flag tells them apart.
bool AnyInRack(const ToyPool::ToyList& toys) {
  return std::any_of(toys.begin(), toys.end(), [](const auto& toy) {
    const auto* picker = toy ? toy->template Get<Tavolin::ToyPicker>() : nullptr;
    return picker && picker->isInSlot;
  });
}
}  // namespace

// The iterator is valid only until _pool next grows or shrinks.
auto ToyPool::FindKind(const std::string& toyId) -> std::vector<std::pair<std::string, ToyList>>::iterator {
  return std::find_if(_pool.begin(), _pool.end(), [&](const auto& kind) { return kind.first == toyId; });
}

auto ToyPool::FindKind(const std::string& toyId) const -> std::vector<std::pair<std::string, ToyList>>::const_iterator {
  return std::find_if(_pool.begin(), _pool.end(), [&](const auto& kind) { return kind.first == toyId; });
}

void ToyPool::OnFrame() {
  if (!gameZone || _withoutCollider.empty()) return;
  // Destroyed toys must go first: the loop below dereferences each entry without a test.
  std::erase_if(_withoutCollider, [](const auto& toy) { return !toy; });
  for (const auto& toy : _withoutCollider) {
    Engine::Transform& at = toy->transform();
    at.SetPosition(gameZone->bounds.ClosestPoint(at.Position()));
  }
}

// Counts kinds, not toys: three kinds of three live toys give 3, not 9.
int ToyPool::ToyCount() const {
  return static_cast<int>(std::count_if(_pool.begin(), _pool.end(), [](const auto& kind) {
    return std::any_of(kind.second.begin(), kind.second.end(), [](const auto& toy) { return bool(toy); });
  }));
}

bool ToyPool::AnyToyOnTheBoard() const {
  return std::any_of(_pool.begin(), _pool.end(), [](const auto& kind) {
    return std::any_of(kind.second.begin(), kind.second.end(), [](const auto& toy) {
      const auto* picker = toy ? toy->template Get<Tavolin::ToyPicker>() : nullptr;
      // A live toy without a picker counts as lying on the board.
      return toy && !(picker && picker->isInSlot);
    });
  });
}

void ToyPool::AddToy(const std::string& toyId, SceneObject& toy) {
  auto kind = FindKind(toyId);
  // The insertion may move the vector's storage, so the iterator is taken anew from its result.
  if (kind == _pool.end()) kind = _pool.insert(_pool.end(), {toyId, {}});
  kind->second.emplace_back(toy);
  if (!toy.Get<Engine::Physics::Collider>()) _withoutCollider.emplace_back(toy);
}

void ToyPool::OnToyDestroyed(const std::string& toyId, const SceneObject& toy) {
  auto kind = FindKind(toyId);
  // When two last toys of a kind go in one frame, the first call removes both entries and the
  // kind; the second ends here, so the removal is announced once.
  if (kind == _pool.end()) return;
  // The toy reads as destroyed already, like any other of its kind that goes this frame.
  std::erase_if(kind->second, [&](const auto& entry) { return !entry || entry == &toy; });
  if (kind->second.empty()) {
    // Erased before the event, so that listeners get the count without this kind.
    _pool.erase(kind);
    OnToyRemovedFromPool.Invoke(ToyCount());
  }
  if (_shouldInvokePoolFinishedEvent && !isPoolFinished && _pool.empty()) {
    if (!triggerToyFinishedAction) return;
    // Set before the event, so that a listener that causes another removal cannot raise it again.
    isPoolFinished = true;
    PoolFinished.Invoke();
  } else if (_pool.size() == 1) {
    Engine::Log::Error("omg {} {}", _pool.front().first, _pool.front().second.size());
  }
}

void ToyPool::ResetPoolFinishEventInvoking() {
  _shouldInvokePoolFinishedEvent = true;
  isPoolFinished = false;
}

void ToyPool::RestartLevel() {
  _shouldInvokePoolFinishedEvent = false;
  _withoutCollider.clear();
  // With _pool already empty, an OnToyDestroyed call caused by the destruction below finds no kind
  // and returns without raising an event. It also keeps the loop off a list that is being changed.
  auto doomed = std::exchange(_pool, {});
  for (auto& [toyId, toys] : doomed) {
    for (auto& toy : toys) {
      if (toy) Engine::Destroy(*toy);
    }
  }
}

bool ToyPool::TryGetToyTransforms(const std::string& toyId, ToyList& toys) const {
  auto kind = FindKind(toyId);
  toys = kind == _pool.end() ? ToyList{} : LiveOnly(kind->second);
  return !toys.empty();
}

// Overload resolution picks this version for a non-const std::string variable, and it overwrites
// the id. To look up a given kind, pass a const string.
bool ToyPool::TryGetToyTransforms(std::string& toyId, ToyList& toys) const {
  toyId.clear();
  toys.clear();
  std::vector<std::pair<std::string, ToyList>> free;
  for (const auto& [id, all] : _pool) {
    ToyList live = LiveOnly(all);
    if (!live.empty() && AreAllInToysLayer(live)) free.emplace_back(id, std::move(live));
  }
  if (free.empty()) return false;
  // The upper bound is excluded: with three free kinds the index is 0, 1 or 2. The list must not
  // be empty here.
  auto& chosen = free[Engine::Random::RangeExclusive(0, static_cast<int>(free.size()))];
  toyId = chosen.first;
  toys = std::move(chosen.second);
  return true;
}

bool ToyPool::TryGetFullMatch(ToyList& toys) const {
  for (const auto& [id, all] : _pool) {
    ToyList live = LiveOnly(all);
    // Only live toys count towards the size. The result holds the whole kind, so it can have more
    // than three toys.
    if (live.size() > 2 && AreAllInToysLayer(live) && !AnyInRack(live)) {
      toys = std::move(live);
      return true;
    }
  }
  toys.clear();
  return false;
}

bool ToyPool::TryGetUnGrabbedByOpponentToyTransforms(const std::string& toyId, ToyList& toys) const {
  // toyId is const here, which selects the lookup by id. The list stays filled even when an
  // opponent's grab makes the result false.
  return TryGetToyTransforms(toyId, toys) && !IsAnyInOpponentsGrab(toys);
}

bool ToyPool::AnyOnLayer(const ToyList& toys, const char* layer) {
  int number = Engine::Physics::LayerMask::LayerNamed(layer);
  return std::any_of(toys.begin(), toys.end(), [&](const auto& toy) { return toy && toy->Layer() == number; });
}

// An empty list gives true and a destroyed toy gives false, so callers test for emptiness or size
// first.
bool ToyPool::AreAllInToysLayer(const ToyList& toys) {
  int number = Engine::Physics::LayerMask::LayerNamed("Toys");
  return std::all_of(toys.begin(), toys.end(), [&](const auto& toy) { return toy && toy->Layer() == number; });
}

bool ToyPool::IsAnyInUsersGrab(const ToyList& toys) { return AnyOnLayer(toys, "Grabbed"); }

bool ToyPool::IsAnyInOpponentsGrab(const ToyList& toys) { return AnyOnLayer(toys, "OpponentToys"); }

void ToyPool::GameDataSet() {
  if (!toyDataLogger || !toyDataInSlotLogger) {
    Engine::Log::Error("The toy pool has no save loggers; the board is not saved");
    return;
  }
  toyDataLogger->ClearDatas();
  toyDataInSlotLogger->ClearDatas();
  std::vector<Engine::ObjectRef<SceneObject>> rack;
  // Without a MatchObjects instance the rack list stays empty and each live toy is saved as a
  // board toy.
  if (auto* matchObjects = Tavolin::MatchObjects::Instance()) rack = matchObjects->GetTavolinObjectList();
  toyDataInSlotLogger->SaveObjectListCount(static_cast<std::int32_t>(rack.size()));
  for (const auto& [toyId, toys] : _pool) {
    for (const auto& toy : toys) {
      if (!toy) continue;
      bool inRack = std::find(rack.begin(), rack.end(), toy) != rack.end();
      (inRack ? static_cast<Data::ToyDataLogger&>(*toyDataInSlotLogger) : *toyDataLogger).Init(toyId, toy->transform());
    }
  }
  toyDataInSlotLogger->SaveData();
  toyDataLogger->SaveData();
}

}  // namespace Vessik::Toys
