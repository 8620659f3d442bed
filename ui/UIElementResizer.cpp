/*
 * Computes the width from the screen size on waking and whenever it is called again.
 */
#include "ui/UIElementResizer.h"

#include <algorithm>

#include "platform/engine/Screen.h"

namespace Vessik::UI {

namespace {
constexpr float ReferenceWidth = 1080;  // the width at which the element is minChildSize wide
}

void UIElementResizer::OnWake() {
  _rect = Engine::Widgets::RectTransform::Of(*this);
  ResizeUIElement();
}

void UIElementResizer::ResizeUIElement() {
  if (!_rect) return;
  _ratio = referenceScreenHeight / static_cast<float>(Engine::Screen::Height());
  _width = _ratio * static_cast<float>(Engine::Screen::Width());
  // A 1080 by 2400 screen gives ratio 0.8 and width 864, so the element is 864 * 1000 / 1080 = 800
  // wide.
  _rect->SetSizeAlong(Engine::Widgets::RectTransform::Axis::Horizontal,
                      std::min(_width, maxScreenWidth) * minChildSize / ReferenceWidth);
}

}  // namespace Vessik::UI
