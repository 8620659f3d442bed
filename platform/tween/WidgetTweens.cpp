/*
 * Builds each tween from a getter, read at the first render, and a setter, called at each render.
 * The lambdas hold a plain pointer that does not keep the element alive. They rely on the element
 * staying the tween's target or link, which Advance checks before it renders.
 */
#include "platform/tween/WidgetTweens.h"

#include "platform/tween/Tweens.h"

namespace Vessik::Engine::Tweens {

using Widgets::CanvasGroup;
using Widgets::Drawable;
using Widgets::Image;
using Widgets::RectTransform;

// With AsOffset, {0, 50} from a start of {10, 20} ends at {10, 70}.
Tween AnchoredPositionTo(RectTransform& rect, glm::vec2 anchored, float duration) {
  RectTransform* target = &rect;
  return Animate<glm::vec2>([target] { return target->AnchoredPosition(); },
                       [target](glm::vec2 value) { target->SetAnchoredPosition(value); }, anchored, duration, target);
}

// The setter reads y again at each step, so this can run beside AnchoredYTo without undoing its
// movement.
Tween AnchoredXTo(RectTransform& rect, float x, float duration) {
  RectTransform* target = &rect;
  return Animate<float>([target] { return target->AnchoredPosition().x; },
                   [target](float value) { target->SetAnchoredPosition({value, target->AnchoredPosition().y}); }, x,
                   duration, target);
}

Tween AnchoredYTo(RectTransform& rect, float y, float duration) {
  RectTransform* target = &rect;
  return Animate<float>([target] { return target->AnchoredPosition().y; },
                   [target](float value) { target->SetAnchoredPosition({target->AnchoredPosition().x, value}); }, y,
                   duration, target);
}

Tween SizeTo(RectTransform& rect, glm::vec2 sizeDelta, float duration) {
  RectTransform* target = &rect;
  return Animate<glm::vec2>([target] { return target->SizeDelta(); },
                       [target](glm::vec2 value) { target->SetSizeDelta(value); }, sizeDelta, duration, target);
}

// Writes alpha alone, so other code may change red, green and blue during the fade.
Tween FadeTo(Drawable& graphic, float alpha, float duration) {
  Drawable* target = &graphic;
  return Animate<float>([target] { return target->color.a; }, [target](float value) { target->color.a = value; }, alpha,
                   duration, target);
}

// Writes all four channels, alpha included; beside a FadeTo on the same element, the one that
// steps later in the frame decides the alpha.
Tween ColorTo(Drawable& graphic, Color color, float duration) {
  Drawable* target = &graphic;
  return Animate<Color>([target] { return target->color; }, [target](Color value) { target->color = value; }, color,
                   duration, target);
}

Tween FadeTo(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* target = &group;
  return Animate<float>([target] { return target->alpha; }, [target](float value) { target->alpha = value; }, alpha,
                   duration, target);
}

// An overshooting ease can hand the setter amounts outside the range between start and end.
Tween FillTo(Image& image, float amount, float duration) {
  Image* target = &image;
  return Animate<float>([target] { return target->FillAmount(); }, [target](float value) { target->SetFillAmount(value); },
                   amount, duration, target);
}

}  // namespace Vessik::Engine::Tweens
