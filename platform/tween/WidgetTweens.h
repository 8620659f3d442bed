#pragma once
// Tweens of interface elements: a rectangle's anchored position and size
// (its sizeDelta), the alpha and colour of images and texts, the alpha of a
// canvas group and the fill amount of an image. The element is each tween's
// target, so Kill(element) reaches them and they stop when it is destroyed.
#include <glm/vec2.hpp>

#include "platform/engine/Color.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Drawable.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Engine::Tweens {

Tween AnchoredPositionTo(Widgets::RectTransform& rect, glm::vec2 anchored, float duration);
Tween AnchoredXTo(Widgets::RectTransform& rect, float x, float duration);
Tween AnchoredYTo(Widgets::RectTransform& rect, float y, float duration);
Tween SizeTo(Widgets::RectTransform& rect, glm::vec2 sizeDelta, float duration);

Tween FadeTo(Widgets::Drawable& graphic, float alpha, float duration);
Tween ColorTo(Widgets::Drawable& graphic, Color color, float duration);
Tween FadeTo(Widgets::CanvasGroup& group, float alpha, float duration);
Tween FillTo(Widgets::Image& image, float amount, float duration);

}  // namespace Vessik::Engine::Tweens
