/*
 * Draws kinds of toys from the pool and flies two or three of each to the magnet, destroying them
 * after they arrive. BringThreeToyToMagnet builds the whole sequence at once: for each kind
 * GetToys fills tempToys and Pull adds the flights. Nothing is destroyed until the sequence plays,
 * so selectedToysList must remember which kinds are already taken.
 */
#include "board/MagnetPowerUp.h"

#include <algorithm>

#include "board/ToyPicker.h"
#include "board/ToyPool.h"
#include "foundation/analytics/EventSender.h"
#include "platform/engine/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/TransformTweens.h"
#include "ui/PopupManager.h"

namespace Vessik::Toys {

namespace Tw = Engine::Tweens;
using Engine::SceneObject;

namespace {

constexpr std::size_t MinimumToysToDraw = 2;

bool IsInRack(const SceneObject& toy) {
  const auto* picker = toy.Get<Tavolin::ToyPicker>();
  return picker && picker->isInSlot;
}

void Destroy(const ToyPool::ToyList& toys) {
  for (const auto& toy : toys) {
    if (toy) Engine::Destroy(*toy);
  }
}

}  // namespace

// Stops the pending flights and calls from outliving the magnet.
void MagnetPowerUp::OnDestroyed() { _sequence.Kill(); }

void MagnetPowerUp::BringThreeToyToMagnet() {
  Analytics::EventSender::Send("use_magnet");
  selectedToysList.clear();
  _sequence.Kill();
  _sequence = Tw::Sequence::Create();
  // Without an auto-match power-up one kind is pulled; the loop also ends early once GetToys finds
  // no further kind.
  int kinds = autoMatchPowerUp ? autoMatchPowerUp->IterationCount() : 1;
  for (int i = 0; i < kinds && GetToys(); ++i) {
    Pull(*tempToys[0], FirstPosition, false);
    // Joined, so the second toy flies together with the first.
    Pull(*tempToys[1], SecondPosition, true);
    // The callback needs its own copy, as the next round refills tempToys before the sequence
    // plays.
    ToyList pair{tempToys[0], tempToys[1]};
    _sequence.AppendInterval(DestroyPause).AppendCall([pair] { Destroy(pair); });
    // A kind may have only two live toys. A third flies after the pair is destroyed; further ones
    // stay on the board.
    if (tempToys.size() > 2 && tempToys[2]) {
      Pull(*tempToys[2], SecondPosition, false);
      ToyList third{tempToys[2]};
      _sequence.AppendInterval(DestroyPause).AppendCall([third] { Destroy(third); });
    }
  }
}

bool MagnetPowerUp::GetToys() {
  tempToys.clear();
  auto* pool = ToyPool::Instance();
  if (!pool) return false;
  std::vector<const ToyList*> free;
  for (const auto& [id, toys] : pool->Kinds()) {
    ToyList live;
    std::copy_if(toys.begin(), toys.end(), std::back_inserter(live), [](const auto& toy) { return toy.Get() != nullptr; });
    if (live.size() < MinimumToysToDraw || !ToyPool::AreAllInToysLayer(live)) continue;
    if (std::any_of(live.begin(), live.end(), [](const auto& toy) { return IsInRack(*toy); })) continue;
    // A kind is recognised by its first live toy, the same one stored below when the kind is
    // chosen.
    if (std::find(selectedToysList.begin(), selectedToysList.end(), live.front()) != selectedToysList.end()) continue;
    free.push_back(&toys);
  }
  if (free.empty()) return false;
  // The upper bound is excluded, so with 3 free kinds the index is 0 to 2; the empty case has
  // returned already.
  const ToyList& chosen = *free[Engine::Random::RangeExclusive(0, static_cast<int>(free.size()))];
  std::copy_if(chosen.begin(), chosen.end(), std::back_inserter(tempToys), [](const auto& toy) { return toy.Get() != nullptr; });
  selectedToysList.push_back(tempToys.front());
  return true;
}

void MagnetPowerUp::Pull(SceneObject& toy, const Engine::ObjectRef<Engine::Transform>& point, bool join) {
  // Kinematic, so that physics does not move the toy against its tween.
  if (auto* body = toy.Get<Engine::Physics::RigidBody>()) body->SetKinematic(true);
  glm::vec3 target = point ? point->Position() : transform().Position();
  Engine::ObjectRef<SceneObject> pulled(toy);
  Engine::ObjectRef<MagnetPowerUp> self(this);
  // Either object may be destroyed during the flight, so both references are checked on arrival.
  auto flight = Tw::MoveTo(toy.transform(), target, FlightSeconds).WhenComplete([pulled, self] {
    if (pulled && self) pulled->transform().SetParent(&self->transform(), true);
  });
  if (join) {
    _sequence.Join(flight);
  } else {
    _sequence.Append(flight);
  }
}

void MagnetPowerUp::DestroyMagnet() {
  // Iterates over a copy of the child list, since destroying children can change the original.
  for (auto* child : std::vector<Engine::Transform*>(transform().Children())) Engine::Destroy(child->Owner());
  if (autoMatchPowerUp) autoMatchPowerUp->SetIsInUse(autoMatchPowerUp->Count() > 0);
  if (auto* popups = UI::PopupManager::Instance()) popups->Hide(disableTouchPanel.Get());
  Engine::Destroy(Owner());
}

}  // namespace Vessik::Toys
