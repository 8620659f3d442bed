#pragma once
// Scroll positions of a scroll view, normalised: 0 at the content's left or
// bottom edge, 1 at its right or top edge.
#include <optional>

#include "platform/engine/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Vessik::Core {

struct ScrollExtensions {
  using Axis = Engine::Widgets::RectTransform::Axis;

  // The position, within [0, 1], that brings the target's centre to the
  // viewport's centre along the axis.
  static float ScrollToCenter(const Engine::Widgets::ScrollRect& scroll, const Engine::Widgets::RectTransform& target,
                              Axis axis);
  // The box around the source's four world corners, in the target's own space.
  static std::optional<Engine::Bounds> TransformBoundsTo(const Engine::Widgets::RectTransform* source,
                                                         const Engine::Transform& target);
  // A distance as a share of how far the content can scroll along the axis.
  static float NormalizeScrollDistance(const Engine::Widgets::ScrollRect& scroll, Axis axis, float distance);
};

}  // namespace Vessik::Core
