/*
 * Runs a two-slot pair match. A controlled toy let go in the trigger takes slot 1 or, when its
 * kind equals the one there, slot 2; a toy that fits neither is thrown back. A second toy is paid
 * for as soon as it is accepted, then travels by callbacks through ArriveInSecondSlot to
 * ArriveAtMergePoint, where the pair is removed and slot 1 freed. AutoMatch enters the same path
 * without the trigger. The reference, id and token of slot 1 are set together in SetFirstToy and
 * cleared together in EmptyFirstSlot.
 */
#include "board/Matcher.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "board/MergedToySpawner.h"
#include "board/Toy.h"
#include "economy/AdsManager.h"
#include "economy/ComboManager.h"
#include "level/GameplayManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RigidBody.h"
#include "platform/services/VibrationService.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "ui/UIAnimation.h"

namespace Vessik::Toys {

namespace Tw = Engine::Tweens;
using Engine::Physics::Collider;
using Engine::Physics::LayerMask;
using Engine::Services::Vibration;

namespace {
void PutOnLayer(ToyMovement& toy, const char* layer) { toy.Owner().SetLayer(LayerMask::LayerNamed(layer)); }

void DestroyColliders(Engine::SceneObject& toy) {
  for (auto* collider : toy.FindAllInChildren<Collider>(true)) Engine::Destroy(*collider);
}
}  // namespace

void Matcher::OnStart() {
  _audioSource = Owner().Get<Engine::Audio::AudioSource>();
  // Counting from the start means the first nope also has to wait a full NopeVibrationInterval.
  _lastNopeVibrationTime = Engine::Time::GameTime();
  if (auto* gameplay = Levels::GameplayManager::Instance()) {
    _restart = gameplay->LevelRestart.Subscribe(*this, [this] { OnLevelRestart(); });
  }
}

void Matcher::OnDestroyed() {
  StopTasks();
  _restart.Disconnect();
}

ToyMovement* Matcher::MovementOf(Collider& collider) {
  Engine::SceneObject& owner = collider.Body() ? collider.Body()->Owner() : collider.Owner();
  return owner.Get<ToyMovement>();
}

std::string Matcher::ToyIdOf(const ToyMovement& toy) {
  const Toy* kind = toy.Owner().Get<Toy>();
  return kind && kind->Metadata() ? kind->Metadata()->ToyId() : EmptySlotId;
}

void Matcher::OnTriggerEntered(Collider& other) {
  if (other.Owner().Tag() != "Toy") return;
  ToyMovement* toy = MovementOf(other);
  if (!toy) return;
  toy->OnEnterMatchingZone();
  PutOnLayer(*toy, "Grabbed");
}

void Matcher::OnTriggerExited(Collider& other) {
  if (other.Owner().Tag() != "Toy") return;
  ToyMovement* toy = MovementOf(other);
  if (!toy) return;
  toy->OnExitMatchingZone();
  PutOnLayer(*toy, "Toys");
  if (IsInFirstSlot(*toy)) EmptyFirstSlot();
}

void Matcher::OnTriggerStaying(Collider& other) {
  if (other.Owner().Tag() != "Toy") return;
  ToyMovement* toy = MovementOf(other);
  if (!toy) return;
  PutOnLayer(*toy, twoSidedShredder ? "IgnoreShredderCollider" : "Grabbed");
  // This handler keeps being called while a toy is inside. Held toys are left alone, and toys
  // already in slot 1 or taken for slot 2 must be passed over, or they would be thrown back or
  // paid for again.
  if (toy->IsGrabbed() || IsInFirstSlot(*toy) || IsTaken(*toy)) return;
  // A partner that vanished is never matched against: slot 1 empties first.
  if (_toyIdInFirstSlot != EmptySlotId && !_toyInFirstSlot) {
    EmptyFirstSlot();
    PlayNopeVibration();
    return;
  }
  if (toy->IsControlled()) {
    const std::string toyId = ToyIdOf(*toy);
    if (_toyIdInFirstSlot == EmptySlotId) {
      SetFirstToy(*toy, toyId);
      return;
    }
    if (_toyIdInFirstSlot == toyId) {
      SetSecondToy(*toy, true);
      return;
    }
  }
  // Reached by a toy that is not controlled and by a controlled one of another kind than slot 1.
  toy->ThrowBack(force);
  PlayNopeVibration();
}

void Matcher::Vibrate(Vibration kind) const {
  if (IsVibrationOn()) Engine::Services::VibrationService::Current().Vibrate(kind);
}

void Matcher::PlayNopeVibration() {
  float now = Engine::Time::GameTime();
  if (now - _lastNopeVibrationTime < NopeVibrationInterval || !IsVibrationOn()) return;
  Engine::Services::VibrationService::Current().Vibrate(Vibration::Nope);
  _lastNopeVibrationTime = now;
}

bool Matcher::IsInFirstSlot(const ToyMovement& toy) const {
  // The token is tested for presence first, so an empty slot 1 matches no toy.
  return _toyInstanceInFirstSlot && _toyInstanceInFirstSlot == toy.Owner().Token();
}

bool Matcher::IsTaken(const ToyMovement& toy) const {
  return std::any_of(_toysInSecondSlot.begin(), _toysInSecondSlot.end(),
                     [&](const auto& taken) { return taken.Get() == &toy; });
}

void Matcher::SetFirstToy(ToyMovement& toy, const std::string& toyId) {
  _toyInFirstSlot = &toy;
  _toyIdInFirstSlot = toyId;
  _toyInstanceInFirstSlot = toy.Owner().Token();
  PutIntoFirstSlot(toy);
}

void Matcher::SwapSlots() {
  if (!firstSlot || !secondSlot) return;
  glm::vec3 first = firstSlot->Position();
  firstSlot->SetPosition(secondSlot->Position());
  secondSlot->SetPosition(first);
}

glm::vec3 Matcher::GetSizeOffset(const Collider* collider) {
  if (!collider) return {0, 1, 0};
  // Lifts by half the height of the world bounds, so a toy 0.8 high is raised by 0.4; without a
  // collider the lift is a whole unit.
  return glm::vec3(0, 1, 0) * collider->WorldBounds().HalfSize().y;
}

void Matcher::PutIntoFirstSlot(ToyMovement& toy) {
  if (!firstSlot || !secondSlot) return;
  if (twoSidedShredder) PutOnLayer(toy, "Toys");
  glm::vec3 at = toy.transform().Position();
  // Slot 1 is moved to the nearer of the two places. A toy 3 units from slot 1 and 1 unit from
  // slot 2 swaps them and has the shorter way; only positions are exchanged, not rotations.
  if (glm::distance(at, firstSlot->Position()) > glm::distance(at, secondSlot->Position())) SwapSlots();
  toy.transform().SetParent(firstSlot.Get());
  glm::vec3 slotPosition = firstSlot->Position();
  glm::quat slotRotation = firstSlot->Rotation();
  // Position and rotation are captured as values, since SwapSlots may move the slot before the toy
  // lands.
  toy.MoveToPoint(slotPosition + GetSizeOffset(toy.Owner().Get<Collider>()), slotRotation, animationDuration,
                  [this, slotPosition, slotRotation] {
                    ToyPlaced.Invoke(slotPosition, slotRotation);
                    Vibrate(Vibration::Pop);
                  });
  ToyMovedOntoMatcher.Invoke();
}

void Matcher::SetSecondToy(ToyMovement& toy, bool playSoundEffect) {
  if (playSoundEffect && settings && settings->IsSoundOn() && correctMatchAudioClip && _audioSource) {
    _audioSource->PlayOnce(*correctMatchAudioClip);
  }
  PutIntoSecondSlot(toy);
  auto* combo = Economy::ComboManager::Instance();
  // Paid before the combo rises: at a combo count of 2 this pair earns 2, and the raised count
  // applies to the next one.
  if (starResource) starResource->Increase(combo ? combo->ComboCount() : Economy::ComboManager::MinimumCombo);
  if (combo) combo->IncreaseCombo();
  if (auto* ads = Ads::AdsManager::Instance()) ads->ShowInterAd(nullptr);
}

void Matcher::PutIntoSecondSlot(ToyMovement& toy) {
  if (!secondSlot) return;
  if (twoSidedShredder) PutOnLayer(toy, "Toys");
  // Listed at once, so IsTaken already rejects the toy while it flies. The height below has to be
  // read before the colliders are destroyed.
  _toysInSecondSlot.emplace_back(toy);
  glm::vec3 offset = GetSizeOffset(toy.Owner().Get<Collider>());
  DestroyColliders(toy.Owner());
  if (_toyInFirstSlot) DestroyColliders(_toyInFirstSlot->Owner());
  toy.transform().SetParent(secondSlot.Get());
  toy.MoveToPoint(secondSlot->Position() + offset, secondSlot->Rotation(), animationDuration,
                  [this, movement = Engine::ObjectRef<ToyMovement>(toy)] {
                    if (movement) ArriveInSecondSlot(*movement);
                  });
}

void Matcher::ArriveInSecondSlot(ToyMovement& toy) {
  ToyPlaced.Invoke(secondSlot ? secondSlot->Position() : toy.transform().Position(),
                   secondSlot ? secondSlot->Rotation() : toy.transform().Rotation());
  Vibrate(Vibration::Pop);
  // Both toys move to the merge point, but only the second one's move carries a callback, so
  // ArriveAtMergePoint runs once per second toy.
  if (_toyInFirstSlot) _toyInFirstSlot->MoveToPoint(MergePosition(), MergeRotation(), animationDuration);
  toy.MoveToPoint(MergePosition(), MergeRotation(), animationDuration,
                  [this, movement = Engine::ObjectRef<ToyMovement>(toy)] {
                    if (movement) ArriveAtMergePoint(*movement);
                  });
}

void Matcher::ArriveAtMergePoint(ToyMovement& toy) {
  Vibrate(Vibration::Peek);
  Matched.Invoke();
  // Destroyed before EmptyFirstSlot, which drops the reference needed to reach it.
  if (_toyInFirstSlot) Engine::Destroy(_toyInFirstSlot->Owner());
  EmptyFirstSlot();
  std::erase_if(_toysInSecondSlot, [&](const auto& taken) { return !taken || taken.Get() == &toy; });
  if (!userData || userData->GameType() == Enums::GameType::Quorrel) {
    Sink(toy);
  } else {
    // The other editions' merged toy comes from the shredder's road.
    auto* road = Owner().FindInChildren<MergedToySpawner>(true);
    auto* kind = toy.Owner().Get<Toy>();
    if (road && kind && kind->Metadata()) road->Spawn(*kind->Metadata(), MergePosition(), MergeRotation());
    Engine::Destroy(toy.Owner());
  }
  if (auto* flights = UI::Animations::UIAnimation::Instance()) {
    auto* combo = Economy::ComboManager::Instance();
    flights->InitComboStars(combo ? combo->ComboCount() : Economy::ComboManager::MinimumCombo, MergePosition());
  }
  ToyMovedOntoMatcher.Invoke();
}

void Matcher::Sink(ToyMovement& toy) {
  // A kinematic body no longer answers to gravity or collisions, so the tween alone moves the toy.
  if (auto* body = toy.Owner().Get<Engine::Physics::RigidBody>()) body->SetKinematic(true);
  Engine::Transform& t = toy.transform();
  glm::vec3 bottom = MergePosition() - (mergePoint ? mergePoint->Up() : glm::vec3(0, 1, 0)) * SinkDepth;
  auto sink = Tw::Sequence::Create();
  sink.AppendInterval(SinkPause)
      .Append(Tw::MoveTo(t, bottom, SinkDuration))
      .Join(Tw::ScaleTo(t, glm::vec3(0.0f), SinkDuration))
      .AppendCall([object = Engine::ObjectRef<Engine::SceneObject>(toy.Owner())] {
        // The reference is tested because the toy may be gone before the pause and the sinking
        // end.
        if (object) Engine::Destroy(*object);
      });
  sink.WithEase(Tw::Ease::InSine);
  sink.WithTarget(t);
}

void Matcher::EmptyFirstSlot() {
  // Detached first, while the reference is still there; a toy left under the slot would move along
  // with later swaps.
  if (_toyInFirstSlot) _toyInFirstSlot->transform().SetParent(nullptr);
  _toyInFirstSlot = nullptr;
  _toyInstanceInFirstSlot.reset();
  _toyIdInFirstSlot = EmptySlotId;
}

void Matcher::OnLevelRestart() { EmptyFirstSlot(); }

// With slot 1 empty and three toys of one kind, the first goes to slot 1, the other two to slot 2,
// and 3 is returned. With the first already in slot 1 it is skipped and 2 is returned. Passing
// EmptySlotId as the kind fills nothing while slot 1 is empty. No match sound is played on this
// path.
int Matcher::AutoMatch(const std::string& toyId, const ToyList& toys) {
  int taken = 0;
  for (const auto& object : toys) {
    if (!object) continue;
    ToyMovement* toy = object->Get<ToyMovement>();
    if (!toy || IsTaken(*toy)) continue;
    if (_toyInFirstSlot && !IsInFirstSlot(*toy)) {
      SetSecondToy(*toy, false);
      ++taken;
    } else if (!_toyInFirstSlot && toyId != _toyIdInFirstSlot) {
      SetFirstToy(*toy, toyId);
      ++taken;
    }
  }
  return taken;
}

}  // namespace Vessik::Toys
