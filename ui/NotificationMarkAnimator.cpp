/*
 * Swings the mark from side to side while enabled. Animate and AnimateMirror each start the other
 * through SwingTo's completion callback, so one tween follows another.
 */
#include "ui/NotificationMarkAnimator.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Vessik::UI {

void NotificationMarkAnimator::OnEnabled() {
  _rect = Engine::Widgets::RectTransform::Of(*this);
  // Worked out at each enable, so a changed swingAngle counts from then: 15 swings between 15 and
  // -15.
  _swingVector = {0, 0, swingAngle};
  _swingMirrorVector = {0, 0, -swingAngle};
  Animate();
}

void NotificationMarkAnimator::OnDisabled() {
  // Removing the running tween breaks the chain.
  if (_rect) Engine::Tweens::Kill(*_rect);
}

void NotificationMarkAnimator::Animate() { SwingTo(_swingVector, &NotificationMarkAnimator::AnimateMirror); }

void NotificationMarkAnimator::AnimateMirror() { SwingTo(_swingMirrorVector, &NotificationMarkAnimator::Animate); }

void NotificationMarkAnimator::SwingTo(glm::vec3 euler, void (NotificationMarkAnimator::*next)()) {
  if (!_rect) return;
  Engine::Tweens::RotateTo(*_rect, euler, duration).OwnedBy(*this).WhenComplete([this, next] { (this->*next)(); });
}

}  // namespace Vessik::UI
