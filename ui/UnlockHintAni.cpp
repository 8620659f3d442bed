/*
 * Creates the tween on the first enable; its endless loops keep it from completing, so later
 * enables resume the same bob from where it paused.
 */
#include "ui/UnlockHintAni.h"

#include "platform/tween/TransformTweens.h"

namespace Vessik::UI {

namespace {
constexpr float TopY = 100;
constexpr float Seconds = 0.6f;
}  // namespace

void UnlockHintAni::OnEnabled() {
  if (!tweener.IsAlive()) {
    tweener = Engine::Tweens::LocalMoveYTo(transform(), TopY, Seconds)
                  .WithEase(Engine::Tweens::Ease::Linear)
                  .WithLoops(-1, Engine::Tweens::LoopStyle::BackAndForth);
  }
  tweener.Play();
}

void UnlockHintAni::OnDisabled() { tweener.Pause(); }

}  // namespace Vessik::UI
