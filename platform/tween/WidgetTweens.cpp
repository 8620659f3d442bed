#include "platform/tween/WidgetTweens.h"

#include "platform/tween/Tweens.h"

namespace Vessik::Engine::Tweens {

using Widgets::CanvasGroup;
using Widgets::Graphic;
using Widgets::Image;
using Widgets::RectTransform;

Tween AnchorPosTo(RectTransform& rect, glm::vec2 anchored, float duration) {
  RectTransform* target = &rect;
  return To<glm::vec2>([target] { return target->anchoredPosition(); },
                       [target](glm::vec2 value) { target->SetAnchoredPosition(value); }, anchored, duration, target);
}

Tween AnchorPosXTo(RectTransform& rect, float x, float duration) {
  RectTransform* target = &rect;
  return To<float>([target] { return target->anchoredPosition().x; },
                   [target](float value) { target->SetAnchoredPosition({value, target->anchoredPosition().y}); }, x,
                   duration, target);
}

Tween AnchorPosYTo(RectTransform& rect, float y, float duration) {
  RectTransform* target = &rect;
  return To<float>([target] { return target->anchoredPosition().y; },
                   [target](float value) { target->SetAnchoredPosition({target->anchoredPosition().x, value}); }, y,
                   duration, target);
}

Tween SizeTo(RectTransform& rect, glm::vec2 sizeDelta, float duration) {
  RectTransform* target = &rect;
  return To<glm::vec2>([target] { return target->sizeDelta(); },
                       [target](glm::vec2 value) { target->SetSizeDelta(value); }, sizeDelta, duration, target);
}

Tween FadeTo(Graphic& graphic, float alpha, float duration) {
  Graphic* target = &graphic;
  return To<float>([target] { return target->color.a; }, [target](float value) { target->color.a = value; }, alpha,
                   duration, target);
}

Tween ColorTo(Graphic& graphic, Color color, float duration) {
  Graphic* target = &graphic;
  return To<Color>([target] { return target->color; }, [target](Color value) { target->color = value; }, color,
                   duration, target);
}

Tween FadeTo(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* target = &group;
  return To<float>([target] { return target->alpha; }, [target](float value) { target->alpha = value; }, alpha,
                   duration, target);
}

Tween FillTo(Image& image, float amount, float duration) {
  Image* target = &image;
  return To<float>([target] { return target->fillAmount(); }, [target](float value) { target->SetFillAmount(value); },
                   amount, duration, target);
}

}  // namespace Vessik::Engine::Tweens
