#include "platform/tween/Tween.h"

#include "platform/tween/Tweener.h"

namespace Vessik::Engine::Tweens {

Tween& Tween::SetDelay(float seconds) {
  if (node && !node->nested) node->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (node) node->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (node && !node->nested) {
    node->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    node->loopType = type;
  }
  return *this;
}

Tween& Tween::SetTimeBase(TimeBase base) {
  if (node) node->timeBase = base;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto* tweener = dynamic_cast<Tweener*>(node.get()); tweener && !tweener->started) tweener->relative = relative;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (node) node->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  if (node) node->target = target.Token();
  return *this;
}

Tween& Tween::SetLink(const Object& owner) {
  if (node) node->link = owner.Token();
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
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
