/*
 * Keeps a rack slot turning and the toy in it at its picked pose. Tweens change a spin angle or
 * two swing angles, and Apply combines them with the rotation the slot had at start. The toy is
 * the slot's first child, so it turns along while its local rotation is set again on each late
 * frame. Each turn or swing starts its successor when it ends.
 */
#include "board/ToyInSlotRotator.h"

#include "board/MatchObjects.h"
#include "board/ToyPicker.h"
#include "level/GameplayManager.h"
#include "platform/tween/Tweens.h"

namespace Vessik::Tavolin {

namespace Tw = Engine::Tweens;

void ToyInSlotRotator::OnStart() {
  if (auto* gameplay = Levels::GameplayManager::Instance()) {
    toysSpawned = gameplay->OnToysSpawned.Subscribe(*this, [this] { EmptyLastToyName(); });
  }
  if (auto* rack = MatchObjects::Instance()) {
    slotsCleared = rack->ClearSlots.Subscribe(*this, [this] { EmptyLastToyName(); });
  }
  // Must be read before a tween starts, because Apply builds each pose on it and would otherwise
  // add to an already turned slot.
  _restRotation = transform().Rotation();
  if (IsToyRotate360) {
    Rotate();
  } else {
    RotateX();
    RotateY();
  }
}

void ToyInSlotRotator::OnDestroyed() {
  toysSpawned.Disconnect();
  slotsCleared.Disconnect();
  Tw::Kill(transform());
}

Engine::SceneObject* ToyInSlotRotator::ToyInSlot() const {
  return transform().ChildCount() > 0 ? &transform().Child(0).Owner() : nullptr;
}

void ToyInSlotRotator::Apply() {
  auto turn = [](float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); };
  // A quaternion product applies its rightmost factor first: the Y swing, then the X swing, then
  // the spin, all within the rest pose.
  transform().SetRotation(_restRotation * turn(_spin, {0, 1, 0}) * turn(_swingX, {1, 0, 0}) * turn(_swingY, {0, 1, 0}));
}

void ToyInSlotRotator::Rotate() {
  // The completion callback tests this reference, so no new turn starts on a component that is
  // gone.
  Engine::ObjectRef<ToyInSlotRotator> self(this);
  Tw::Animate<float>([this] { return _spin; },
                     [this](float value) {
                       _spin = value;
                       Apply();
                     },
                     _spin + _rotation.y, Duration, &transform())
      .WhenComplete([self] {
        if (self) self->Rotate();
      });
}

void ToyInSlotRotator::RotateX() { Swing(_swingX, _rotationX.x, &ToyInSlotRotator::RotateX); }

void ToyInSlotRotator::RotateY() { Swing(_swingY, _rotationY.y, &ToyInSlotRotator::RotateY); }

// Out by `degrees` and back in two legs, then `again`.
void ToyInSlotRotator::Swing(float& angle, float degrees, void (ToyInSlotRotator::*again)()) {
  Engine::ObjectRef<ToyInSlotRotator> self(this);
  // Points at a member of this component, so RotateX and RotateY can share this code while each
  // drives its own angle.
  float* swung = &angle;
  auto get = [swung] { return *swung; };
  auto set = [this, swung](float value) {
    *swung = value;
    Apply();
  };
  auto swing = Tw::Sequence::Create();
  // The setters use this component directly, so the sequence is tied to the transform, where the
  // Kill in OnDestroyed can end it.
  swing.WithTarget(transform());
  // Each leg takes DurationXY: for 20 degrees the angle goes to 20 and then to 0, so a full swing
  // lasts twice that.
  swing.Append(Tw::Animate<float>(get, set, degrees, DurationXY, &transform()))
      .Append(Tw::Animate<float>(get, set, 0.0f, DurationXY, &transform()))
      .AppendCall([self, again] {
        if (self) (self.Get()->*again)();
      });
}

void ToyInSlotRotator::OnFrame() { OnToyChangedInSlot(); }

void ToyInSlotRotator::OnToyChangedInSlot() {
  // Toys are told apart by name, so a successor of the same name is not seen as a change. Emptying
  // the stored name on a spawn or a slot clear makes the next toy count as new.
  if (!IsSlotFull() || ToyInSlot()->Name() == _lastToyName) return;
  ResetRotation();
  _lastToyName = ToyInSlot()->Name();
}

void ToyInSlotRotator::OnLateFrame() {
  // Runs after the frame's updates, so a local rotation given to the toy during them is replaced.
  if (IsSlotFull()) ResetRotation();
}

void ToyInSlotRotator::ResetRotation() {
  Engine::SceneObject* toy = ToyInSlot();
  if (!toy) return;
  // The picked rotation is looked up by the toy's name in degrees, while glm builds a quaternion
  // from Euler angles in radians.
  toy->transform().SetLocalRotation(glm::quat(glm::radians(ToyPicker::PickedRotationOf(toy->Name()))));
}

}  // namespace Vessik::Tavolin
