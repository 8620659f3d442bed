#pragma once
// The transform of an interface element: a rectangle placed against its
// parent rectangle. Anchors are fractions of the parent rectangle (equal
// anchors pin a point, unequal ones stretch); the pivot is the fraction of
// this rectangle that sits at the anchored position; sizeDelta is the size
// beyond the stretch of the anchors. Units are canvas units (screen pixels
// divided by the canvas scale factor); a root canvas's world space is screen
// pixels, so world corners and hit tests are in pixels.
//
// The anchored position is kept when the parent rectangle changes size and
// when the element moves to another parent without keeping its world pose
// (also in Instantiate); moving the transform itself moves it.
#include <array>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Geometry.h"
#include "platform/engine/Transform.h"

namespace Vessik::Engine::Widgets {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform() = default;
  RectTransform(const RectTransform& other);
  std::unique_ptr<Transform> CloneTransform() const override { return std::make_unique<RectTransform>(*this); }

  // The rectangle transform of `component`'s object, or null.
  static RectTransform* Of(const Component& component);

  glm::vec2 AnchorMin() const { return minAnchor; }
  glm::vec2 AnchorMax() const { return maxAnchor; }
  void SetAnchorMin(glm::vec2 value) { SetAnchors(value, maxAnchor); }
  void SetAnchorMax(glm::vec2 value) { SetAnchors(minAnchor, value); }
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  glm::vec2 Pivot() const { return pivotPoint; }
  void SetPivot(glm::vec2 value);

  glm::vec2 AnchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 value);
  glm::vec2 SizeDelta() const { return delta; }
  void SetSizeDelta(glm::vec2 value);
  // The lower-left corner from the lower-left anchor, and the upper-right from the upper-right one.
  glm::vec2 OffsetMin() const;
  void SetOffsetMin(glm::vec2 value);
  glm::vec2 OffsetMax() const;
  void SetOffsetMax(glm::vec2 value);
  void SetSizeAlong(Axis axis, float size);

  Rect Area() const;  // in its own space, around the pivot
  glm::vec2 size() const { return Area().size(); }
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> WorldCorners() const;
  // Where a screen point falls in this rectangle's space, seen straight on;
  // none when the rectangle is flat on screen (a scale of 0, or edge on).
  std::optional<glm::vec2> ScreenToLocal(glm::vec2 screenPoint) const;
  bool ContainsScreenPoint(glm::vec2 screenPoint) const;

 protected:
  void OnParentChanged(Transform* previousParent, bool worldPositionStays) override;

 private:
  static Rect RectOf(const Transform* transform);
  Rect RectWithin(glm::vec2 parentSize) const;
  glm::vec2 ReferenceWithin(const Rect& parentRect) const;
  void PlaceAt(glm::vec2 anchored, const Rect& parentRect);
  // Children keep their anchored positions after this rectangle was `before`.
  void KeepChildrenAnchored(const Rect& before);

  glm::vec2 minAnchor{0.5f};
  glm::vec2 maxAnchor{0.5f};
  glm::vec2 pivotPoint{0.5f};
  glm::vec2 delta{100.0f};
};

}  // namespace Vessik::Engine::Widgets
