/*
 * Sets sizes, scales and offsets of interface rectangles and maps rectangles and world points to
 * other spaces. SetSize and SetOffset read the present values first, so that a skipped part is
 * written back as it was.
 */
#include "foundation/RectTransformExtensions.h"

#include <limits>

#include "platform/engine/Camera.h"

namespace Vessik::Core {

namespace {
// Only positive infinity matches; negative infinity is passed on like an ordinary value.
bool Keeps(float value) { return value == std::numeric_limits<float>::infinity(); }
}  // namespace

void RectTransformExtensions::SetSize(RectTransform& rect, float width, float height) {
  glm::vec2 size = rect.SizeDelta();
  rect.SetSizeDelta({Keeps(width) ? size.x : width, Keeps(height) ? size.y : height});
}

void RectTransformExtensions::SetScale(RectTransform& rect, float width, float height) {
  rect.SetLocalScale({Keeps(width) ? 1 : width, Keeps(height) ? 1 : height, 1});
}

void RectTransformExtensions::SetOffset(RectTransform& rect, float left, float right, float top, float bottom) {
  glm::vec2 min = rect.OffsetMin(), max = rect.OffsetMax();
  if (!Keeps(left)) min.x = left;
  if (!Keeps(bottom)) min.y = bottom;
  // Right and top count inward, so they are negated: right 20 gives max.x = -20, while left 20
  // gives min.x = 20.
  if (!Keeps(right)) max.x = -right;
  if (!Keeps(top)) max.y = -top;
  rect.SetOffsetMin(min);
  rect.SetOffsetMax(max);
}

Engine::Rect RectTransformExtensions::RectTransformToScreenSpace(const RectTransform& rect) {
  glm::vec3 scale = rect.WorldScale();
  glm::vec2 size = rect.size() * glm::vec2(scale.x, scale.y);
  glm::vec3 centre = rect.Position();
  // From centre to corner: centre (100, 50) with size (40, 20) gives x 80 and y 40.
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

glm::vec3 RectTransformExtensions::WorldToUISpace(const Engine::Widgets::Canvas& canvas, glm::vec3 worldPosition) {
  auto* camera = Engine::Camera::Main();
  auto* area = canvas.Rectangle();
  // Without a camera or canvas rectangle, or when the screen point has no local point below, the
  // input comes back unchanged.
  if (!camera || !area) return worldPosition;
  glm::vec3 screen = camera->WorldToScreen(worldPosition);
  auto local = area->ScreenToLocal({screen.x, screen.y});
  return local ? area->PointToWorld({local->x, local->y, 0}) : worldPosition;
}

}  // namespace Vessik::Core
