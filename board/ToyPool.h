#pragma once
// The registry of the live toys of the current level, by toyId, kinds in
// the order their first toy arrived and toys in insertion order.
// - Armed by the last step of every spawn operation (ResetPoolFinishEventInvoking).
//   While armed and not finished, the removal of the last toy raises
//   PoolFinished once (the level is cleared).
// - RestartLevel disarms it and takes every toy out at once, then destroys
//   them: the toys of an old level never reach a later arming.
// - Every frame, a live toy that had no collider at all when it joined is
//   kept inside gameZone.bounds (toy models keep their colliders for life).
#include <string>
#include <utility>
#include <vector>

#include "board/GameZone.h"
#include "foundation/Singleton.h"
#include "foundation/ToyDataInSlotLogger.h"
#include "foundation/ToyDataLogger.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Toys {

class ToyPool : public Core::Singleton<ToyPool> {
 public:
  using ToyList = std::vector<Engine::ObjectRef<Engine::SceneObject>>;

  void OnFrame() override;

  // Kinds with at least one live toy.
  int ToyCount() const;
  // Whether a live toy lies outside the rack: none, and the kinds left are merging.
  bool AnyToyOnTheBoard() const;
  void AddToy(const std::string& toyId, Engine::SceneObject& toy);
  void OnToyDestroyed(const std::string& toyId, const Engine::SceneObject& toy);
  void ResetPoolFinishEventInvoking();
  void RestartLevel();

  // False (with an empty list) when the pool has no such kind.
  bool TryGetToyTransforms(const std::string& toyId, ToyList& toys) const;
  // A kind chosen uniformly among those all of whose toys rest on "Toys".
  bool TryGetToyTransforms(std::string& toyId, ToyList& toys) const;
  // The first kind with more than two toys, all lying on the board: on
  // "Toys" and none in the rack.
  bool TryGetFullMatch(ToyList& toys) const;
  // Like TryGetToyTransforms(toyId), true only when none is on "OpponentToys".
  bool TryGetUnGrabbedByOpponentToyTransforms(const std::string& toyId, ToyList& toys) const;
  static bool AreAllInToysLayer(const ToyList& toys);
  static bool IsAnyInUsersGrab(const ToyList& toys);
  static bool IsAnyInOpponentsGrab(const ToyList& toys);

  // Writes the board into the save loggers: rack toys and board toys.
  void GameDataSet();

  bool IsPoolFinished() const { return isPoolFinished; }
  void SetIsPoolFinished(bool value) { isPoolFinished = value; }
  bool IsArmed() const { return _shouldInvokePoolFinishedEvent; }
  // Every kind with its live toys, in the registry's order.
  const std::vector<std::pair<std::string, ToyList>>& Kinds() const { return _pool; }

  Engine::Event<> PoolFinished;
  Engine::Event<int> OnToyRemovedFromPool;  // the number of kinds left

  Engine::ObjectRef<GameZone> gameZone;                          // authored; its bounds clamp collider-less toys
  Engine::ObjectRef<Data::ToyDataLogger> toyDataLogger;          // authored; board toys of the save
  Engine::ObjectRef<Data::ToyDataInSlotLogger> toyDataInSlotLogger;  // authored; rack toys of the save
  bool triggerToyFinishedAction = true;                          // authored; off: an emptied pool raises nothing

 private:
  std::vector<std::pair<std::string, ToyList>>::iterator FindKind(const std::string& toyId);
  std::vector<std::pair<std::string, ToyList>>::const_iterator FindKind(const std::string& toyId) const;
  static bool AnyOnLayer(const ToyList& toys, const char* layer);

  std::vector<std::pair<std::string, ToyList>> _pool;
  ToyList _withoutCollider;  // joined without any collider
  bool _shouldInvokePoolFinishedEvent = false;
  bool isPoolFinished = false;
};

}  // namespace Vessik::Toys
