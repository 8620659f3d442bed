#include "ui/BeatingAnimation.h"

#include "platform/tween/TransformTweens.h"

namespace Vessik::UI {

void BeatingAnimation::OnWake() {
  _rect = Engine::Widgets::RectTransform::Of(*this);
  if (_rect) _normalScale = _rect->LocalScale();
}

void BeatingAnimation::OnStart() { StartAnimation(); }

void BeatingAnimation::OnDestroyed() { _sequence.Kill(); }

void BeatingAnimation::StartAnimation() {
  if (!_rect) return;
  _sequence = Engine::Tweens::Sequence::Create();
  _sequence.Append(Engine::Tweens::ScaleTo(*_rect, jumpScale, duration).WithEase(_ease))
      .Append(Engine::Tweens::ScaleTo(*_rect, _normalScale, duration).WithEase(_ease));
  _sequence.SetTimeBase(Engine::TimeBase::Real).OwnedBy(*this).WhenComplete([this] { StartAnimation(); });
  _sequence.Play();
}

void BeatingAnimation::OnPointerDown(Engine::PointerEvent&) { _sequence.Pause(); }

// A fresh beat from the top: the button's own release kills the tweens on
// this rectangle, the beat's among them, so the old sequence can not restart.
void BeatingAnimation::OnPointerUp(Engine::PointerEvent&) {
  _sequence.Kill();
  StartAnimation();
}

}  // namespace Vessik::UI
