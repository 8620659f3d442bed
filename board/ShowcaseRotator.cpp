/*
 * Starts one endlessly looping turn tween on its own transform when Init is called, and kills that
 * transform's tweens when the component is destroyed.
 */
#include "board/ShowcaseRotator.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Vessik::Toys {

void ShowcaseRotator::OnDestroyed() { Engine::Tweens::Kill(transform()); }

void ShowcaseRotator::Init() { Rotate(); }

void ShowcaseRotator::Rotate() {
  Engine::Tweens::RotateTo(transform(), {0, 360, 0}, turnDuration, Engine::Tweens::Turn::ThroughAngles)
      .AsOffset()
      .WithLoops(-1, Engine::Tweens::LoopStyle::FromStart)
      .SetTimeBase(Engine::TimeBase::Real);
}

}  // namespace Vessik::Toys
