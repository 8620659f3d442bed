/*
 * A press starts a scale tween, a release kills it and restores the scale stored at wake, and a
 * click raises the event. Sprite and alpha change only in SetInteractable, which calls
 * RememberLook first so the authored look is stored before it is overwritten.
 */
#include "ui/ButtonWithJumpAnimation.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Vessik::UI {

using namespace Engine;

void ButtonWithJumpAnimation::OnWake() {
  _rect = Widgets::RectTransform::Of(*this);
  _normalScale = transform().LocalScale();
  // The look follows the authored flag from the start.
  SetInteractable(interactable);
}

void ButtonWithJumpAnimation::RememberLook() {
  // A later call would store the disabled sprite as the normal one.
  if (lookRemembered) return;
  lookRemembered = true;
  if (notInteractableImage) _interactableSprite = notInteractableImage->sprite;
  if (notInteractableText) _notInteractableTextColor = notInteractableText->color;
}

void ButtonWithJumpAnimation::OnDestroyed() {
  if (_rect) Tweens::Kill(*_rect);
}

void ButtonWithJumpAnimation::OnPointerDown(PointerEvent&) {
  if (!interactable || !_rect) return;
  pressed = true;
  Tweens::ScaleTo(*_rect, jumpScale, duration).SetTimeBase(TimeBase::Real);
}

void ButtonWithJumpAnimation::OnPointerUp(PointerEvent&) {
  // A button disabled during a press still passes here, so it does not stay enlarged.
  if (!interactable && !pressed) return;
  pressed = false;
  if (!_rect) return;
  Tweens::Kill(*_rect);
  _rect->SetLocalScale(_normalScale);
}

void ButtonWithJumpAnimation::OnClick(PointerEvent&) {
  if (interactable) onClick.Invoke();
}

void ButtonWithJumpAnimation::SetInteractable(bool value) {
  RememberLook();
  interactable = value;
  float alpha = value ? 1.0f : 0.25f;
  if (notInteractableImage) {
    if (notInteractableSprite) notInteractableImage->sprite = value ? _interactableSprite : notInteractableSprite;
    notInteractableImage->color.a = alpha;
  }
  if (notInteractableText) {
    // The next line replaces the restored alpha, so a label authored at 0.5 becomes 1.
    if (value) notInteractableText->color = _notInteractableTextColor;
    notInteractableText->color.a = alpha;
  }
}

}  // namespace Vessik::UI
