/*
 * Works out a rectangle from anchors, pivot and size delta against the parent's rectangle, and
 * stores its place only as the transform's local position. The anchored position is derived from
 * that by subtracting a reference point, which depends on the parent's rectangle, the anchors and
 * the pivot. Setters that change anchors or pivot therefore read the anchored position first,
 * write the field, then place the element again. They and SetSizeDelta also capture the old
 * rectangle for KeepChildrenAnchored, which carries the change down the tree.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include <glm/mat4x4.hpp>

namespace Vessik::Engine::Widgets {

RectTransform::RectTransform(const RectTransform& other)
    : Transform(other), minAnchor(other.minAnchor), maxAnchor(other.maxAnchor), pivotPoint(other.pivotPoint),
      delta(other.delta) {
  // A copy starts without a parent, where the anchored position is the local one.
  SetLocalPosition({other.AnchoredPosition(), other.LocalPosition().z});
}

RectTransform* RectTransform::Of(const Component& component) {
  return dynamic_cast<RectTransform*>(&component.transform());
}

Rect RectTransform::RectOf(const Transform* transform) {
  auto* rectTransform = dynamic_cast<const RectTransform*>(transform);
  return rectTransform ? rectTransform->Area() : Rect{};
}

Rect RectTransform::RectWithin(glm::vec2 parentSize) const {
  // A parent 200 wide with anchors 0.25 and 0.75 and a delta of 20 gives 200 * 0.5 + 20 = 120.
  // With pivot 0.5 the corner lies at -60, as the pivot is the local origin.
  glm::vec2 extent = parentSize * (maxAnchor - minAnchor) + delta;
  glm::vec2 corner = -pivotPoint * extent;
  return {corner.x, corner.y, extent.x, extent.y};
}

glm::vec2 RectTransform::ReferenceWithin(const Rect& parentRect) const {
  // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.25, in a parent
  // from -100 to 100, give -100 + 200 * 0.25 = -50.
  glm::vec2 anchor = minAnchor + (maxAnchor - minAnchor) * pivotPoint;
  return parentRect.Position() + parentRect.size() * anchor;
}

Rect RectTransform::Area() const { return RectWithin(RectOf(Parent()).size()); }

glm::vec2 RectTransform::AnchoredPosition() const {
  return glm::vec2(LocalPosition()) - ReferenceWithin(RectOf(Parent()));
}

void RectTransform::PlaceAt(glm::vec2 anchored, const Rect& parentRect) {
  glm::vec2 at = ReferenceWithin(parentRect) + anchored;
  SetLocalPosition({at, LocalPosition().z});
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) { PlaceAt(value, RectOf(Parent())); }

void RectTransform::KeepChildrenAnchored(const Rect& before) {
  Rect after = Area();
  // Children depend on this rectangle alone, so an unchanged one ends the descent here.
  if (after == before) return;
  for (Transform* child : Children()) {
    auto* element = dynamic_cast<RectTransform*>(child);
    if (!element) continue;
    // Both values come from `before` because the child's local position still belongs to the old
    // rectangle; AnchoredPosition() would measure it against the new one.
    Rect childBefore = element->RectWithin(before.size());
    glm::vec2 anchored = glm::vec2(element->LocalPosition()) - element->ReferenceWithin(before);
    element->PlaceAt(anchored, after);
    element->KeepChildrenAnchored(childBefore);
  }
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  if (min == minAnchor && max == maxAnchor) return;
  glm::vec2 anchored = AnchoredPosition();
  Rect before = Area();
  minAnchor = min;
  maxAnchor = max;
  SetAnchoredPosition(anchored);
  KeepChildrenAnchored(before);
}

void RectTransform::SetPivot(glm::vec2 value) {
  if (value == pivotPoint) return;
  glm::vec2 anchored = AnchoredPosition();
  Rect before = Area();
  pivotPoint = value;
  SetAnchoredPosition(anchored);
  KeepChildrenAnchored(before);
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
  if (value == delta) return;
  Rect before = Area();
  delta = value;
  KeepChildrenAnchored(before);
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - delta * pivotPoint; }

glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + delta * (glm::vec2(1.0f) - pivotPoint); }

void RectTransform::SetOffsetMin(glm::vec2 value) {
  glm::vec2 shift = value - OffsetMin();
  glm::vec2 anchored = AnchoredPosition();
  // The upper-right corner stays put: with pivot 0.5, a shift of 10 takes 10 off the size and
  // moves the anchored position by 5, which cancel out there.
  SetSizeDelta(delta - shift);
  SetAnchoredPosition(anchored + shift * (glm::vec2(1.0f) - pivotPoint));
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
  glm::vec2 shift = value - OffsetMax();
  glm::vec2 anchored = AnchoredPosition();
  SetSizeDelta(delta + shift);
  SetAnchoredPosition(anchored + shift * pivotPoint);
}

void RectTransform::SetSizeAlong(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  glm::vec2 parentSize = RectOf(Parent()).size();
  glm::vec2 value = delta;
  // Solves the size formula for the delta: 50 wide in a parent of 200 with anchors 0 and 1 needs
  // 50 - 200 = -150.
  value[i] = size - parentSize[i] * (maxAnchor[i] - minAnchor[i]);
  SetSizeDelta(value);
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
  Rect local = Area();
  return {PointToWorld({local.x, local.y, 0}), PointToWorld({local.x, local.Top(), 0}),
          PointToWorld({local.Right(), local.Top(), 0}), PointToWorld({local.Right(), local.y, 0})};
}

std::optional<glm::vec2> RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
  // The local plane seen along the screen's normal: world.xy = A × local.xy + t.
  glm::mat4 m = LocalToWorld();
  // glm indexes columns first, so b is what local y adds to world x. The return below applies the
  // inverse of this 2×2 matrix.
  float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
  float determinant = a * d - b * c;
  if (std::abs(determinant) < 1e-9f) return std::nullopt;
  glm::vec2 offset = screenPoint - glm::vec2(m[3][0], m[3][1]);
  return glm::vec2((d * offset.x - b * offset.y) / determinant, (a * offset.y - c * offset.x) / determinant);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
  auto local = ScreenToLocal(screenPoint);
  return local && Area().Contains(*local);
}

void RectTransform::OnParentChanged(Transform* previousParent, bool worldPositionStays) {
  // Relies on Parent() being the new parent already, so the old rectangle and anchored position
  // are worked out from `previousParent`.
  Rect previousParentRect = RectOf(previousParent);
  Rect before = RectWithin(previousParentRect.size());
  if (!worldPositionStays) {
    glm::vec2 anchored = glm::vec2(LocalPosition()) - ReferenceWithin(previousParentRect);
    SetAnchoredPosition(anchored);
  }
  KeepChildrenAnchored(before);
}

}  // namespace Vessik::Engine::Widgets
