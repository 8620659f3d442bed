#pragma once
// Sizes, scales and offsets of interface rectangles. Where a size, scale or
// offset argument is positive infinity, that part is left alone (a scale
// then becomes 1).
#include <glm/vec3.hpp>

#include "platform/engine/Geometry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Core {

struct RectTransformExtensions {
  using RectTransform = Engine::Widgets::RectTransform;

  static float GetHeight(const RectTransform& rect) { return rect.SizeDelta().y; }
  static float GetWidth(const RectTransform& rect) { return rect.SizeDelta().x; }
  static void SetSize(RectTransform& rect, float width, float height);
  static void SetScale(RectTransform& rect, float width, float height);
  // Each finite side moves its own edge: left and bottom the lower-left
  // offset, right and top the upper-right one (as −right, −top).
  static void SetOffset(RectTransform& rect, float left, float right, float top, float bottom);
  // The rectangle of size × world scale centred on the object's position.
  static Engine::Rect RectTransformToScreenSpace(const RectTransform& rect);
  // A world position seen through the main camera, placed on the canvas at
  // that screen point: a world point of the canvas's plane.
  static glm::vec3 WorldToUISpace(const Engine::Widgets::Canvas& canvas, glm::vec3 worldPosition);
};

}  // namespace Vessik::Core
