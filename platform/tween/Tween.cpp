/*
 * Turns each call on a handle into a write to the shared node or a call on it, and does nothing
 * when the handle is empty. Copies of a handle point at the same node, so a setting made through
 * one is seen by all of them. Delay, loops, play and pause also leave a nested node alone.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/ValueTween.h"

namespace Vessik::Engine::Tweens {

Tween& Tween::WithDelay(float seconds) {
  if (node && !node->nested) node->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::WithEase(Ease ease) {
  if (node) node->ease = ease;
  return *this;
}

// Any negative count becomes -1 and 0 becomes 1, so -5 is endless and 0 plays once.
Tween& Tween::WithLoops(int loops, LoopStyle type) {
  if (node && !node->nested) {
    node->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    node->loopStyle = type;
  }
  return *this;
}

Tween& Tween::SetTimeBase(TimeBase base) {
  if (node) node->timeBase = base;
  return *this;
}

// The flag is read when the start values are taken, so later changes are ignored.
Tween& Tween::AsOffset(bool relative) {
  if (auto* tweener = dynamic_cast<ValueTween*>(node.get()); tweener && !tweener->started) tweener->relative = relative;
  return *this;
}

Tween& Tween::KillWhenComplete(bool killWhenComplete) {
  if (node) node->killWhenComplete = killWhenComplete;
  return *this;
}

Tween& Tween::WithTarget(const Object& target) {
  if (node) node->target = target.Token();
  return *this;
}

Tween& Tween::OwnedBy(const Object& owner) {
  if (node) node->link = owner.Token();
  return *this;
}

Tween& Tween::WhenComplete(std::function<void()> callback) {
  if (node) node->onComplete = std::move(callback);
  return *this;
}

void Tween::Play() {
  if (IsAlive() && !node->nested) node->playing = true;
}

void Tween::Pause() {
  if (IsAlive() && !node->nested) node->playing = false;
}

void Tween::Restart(bool includeDelay) {
  if (node) node->Restart(includeDelay);
}

void Tween::Complete() {
  if (node) node->Complete();
}

void Tween::Kill(bool complete) {
  if (node) node->Kill(complete);
}

}  // namespace Vessik::Engine::Tweens
