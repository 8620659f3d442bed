#pragma once
// Tweens of interface elements: a rectangle's anchored position and size
// (its sizeDelta), the alpha and colour of images and texts, the alpha of a
// canvas group and the fill amount of an image. The element is each tween's
// target, so Kill(element) reaches them and they stop when it is destroyed.
#include <glm/vec2.hpp>

#include "platform/engine/Color.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Engine::Tweens {

Tween AnchorPosTo(Widgets::RectTransform& rect, glm::vec2 anchored, float duration);
Tween AnchorPosXTo(Widgets::RectTransform& rect, float x, float duration);
Tween AnchorPosYTo(Widgets::RectTransform& rect, float y, float duration);
Tween SizeTo(Widgets::RectTransform& rect, glm::vec2 sizeDelta, float duration);

Tween FadeTo(Widgets::Graphic& graphic, float alpha, float duration);
Tween ColorTo(Widgets::Graphic& graphic, Color color, float duration);
Tween FadeTo(Widgets::CanvasGroup& group, float alpha, float duration);
Tween FillTo(Widgets::Image& image, float amount, float duration);

}  // namespace Vessik::Engine::Tweens
