/*
 * Computes scroll positions without moving the view. Travel gives the scrollable range,
 * TransformBoundsTo measures the target in the content's space, and ScrollToCenter joins the two.
 */
#include "foundation/ScrollExtensions.h"

#include <algorithm>

namespace Vessik::Core {

using Engine::Widgets::RectTransform;

namespace {
int Index(ScrollExtensions::Axis axis) { return axis == ScrollExtensions::Axis::Horizontal ? 0 : 1; }

// How far the content can move along the axis: its size less the view's.
float Travel(const Engine::Widgets::ScrollRect& scroll, ScrollExtensions::Axis axis) {
  if (!scroll.content || !scroll.View()) return 0;
  int i = Index(axis);
  return scroll.content->size()[i] - scroll.View()->size()[i];
}
}  // namespace

std::optional<Engine::Bounds> ScrollExtensions::TransformBoundsTo(const RectTransform* source,
                                                                 const Engine::Transform& target) {
  if (!source) return std::nullopt;
  auto corners = source->WorldCorners();
  // Both start at the first corner rather than at zero, which would pull the origin into the box.
  glm::vec3 min = target.PointToLocal(corners[0]), max = min;
  for (const auto& corner : corners) {
    glm::vec3 local = target.PointToLocal(corner);
    min = glm::min(min, local);
    max = glm::max(max, local);
  }
  return Engine::Bounds::FromMinMax(min, max);
}

float ScrollExtensions::ScrollToCenter(const Engine::Widgets::ScrollRect& scroll, const RectTransform& target,
                                       Axis axis) {
  float travel = Travel(scroll, axis);
  // Content that fits its view cannot scroll. This also covers missing content or view, and keeps
  // the division below from a zero divisor.
  if (travel <= 0) return 0;
  auto bounds = TransformBoundsTo(&target, *scroll.content);
  int i = Index(axis);
  float contentStart = scroll.content->Area().Position()[i];
  float viewSize = scroll.View()->size()[i];
  // With content from -500 to 500 and a view of 200, travel is 800: a target centred at 0 gives (0
  // + 500 - 100) / 800 = 0.5. One at -450 gives -0.0625, which is clamped to 0.
  float wanted = (bounds->center[i] - contentStart - viewSize / 2) / travel;
  return std::clamp(wanted, 0.0f, 1.0f);
}

float ScrollExtensions::NormalizeScrollDistance(const Engine::Widgets::ScrollRect& scroll, Axis axis, float distance) {
  return distance / Travel(scroll, axis);
}

}  // namespace Vessik::Core
