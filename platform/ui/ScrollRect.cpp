/*
 * Moves the content by dragging and lets it glide on after release, within the limits Clamped
 * sets. OnDragStart records where pointer and content were, and OnDrag places the content relative
 * to that start. OnLateFrame measures the speed from the content's movement between frames during
 * a drag, then spends it once the drag ends.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace Vessik::Engine::Widgets {

namespace {
constexpr float StopSpeed = 1;  // canvas units per second
}  // namespace

RectTransform* ScrollRect::View() const { return viewport ? viewport.Get() : RectTransform::Of(*this); }

void ScrollRect::OnDisabled() {
  dragging = false;
  StopGliding();
}

void ScrollRect::OnPointerDown(PointerEvent& eventData) {
  if (eventData.button == 0) StopGliding();
}

void ScrollRect::OnDragStart(PointerEvent& eventData) {
  RectTransform* view = View();
  if (eventData.button != 0 || !IsEnabledAndActive() || !content || !view) return;
  auto local = view->ScreenToLocal(eventData.position);
  if (!local) return;
  pointerStart = *local;
  contentStart = content->AnchoredPosition();
  dragging = true;
}

void ScrollRect::OnDrag(PointerEvent& eventData) {
  RectTransform* view = View();
  if (!dragging || eventData.button != 0 || !content || !view) return;
  auto local = view->ScreenToLocal(eventData.position);
  if (!local) return;
  // Measured from the start of the drag rather than summed per event, so content held at an edge
  // lines up with the pointer again when it returns.
  glm::vec2 wanted = contentStart + (*local - pointerStart);
  glm::vec2 current = content->AnchoredPosition();
  if (!horizontal) wanted.x = current.x;
  if (!vertical) wanted.y = current.y;
  MoveContent(Clamped(wanted));
}

void ScrollRect::OnDragEnd(PointerEvent& eventData) {
  if (eventData.button == 0) dragging = false;
}

void ScrollRect::MoveContent(glm::vec2 anchored) {
  if (content) content->SetAnchoredPosition(anchored);
}

glm::vec2 ScrollRect::Clamped(glm::vec2 wanted) const {
  RectTransform* view = View();
  if (!content || !view) return wanted;
  Rect viewRect = view->Area();
  Rect own = content->Area();
  glm::vec2 shift = wanted - content->AnchoredPosition();
  glm::vec2 pivot = content->Pivot();
  // The content's corners in the view's space, as they would be after the move.
  glm::vec2 min = glm::vec2(content->LocalPosition()) + own.Position() + shift;
  glm::vec2 max = min + own.size();
  glm::vec2 out = wanted;
  for (int axis = 0; axis < 2; ++axis) {
    // Content smaller than the view is treated as filling it, with the spare room split by the
    // pivot. In a view from 0 to 100, content of 60 with pivot 1 has low reduced by 40, so it
    // rests with its high edge at 100.
    float excess = viewRect.size()[axis] - own.size()[axis];
    float low = min[axis], high = max[axis];
    if (excess > 0) {
      low -= excess * pivot[axis];
      high += excess * (1 - pivot[axis]);
    }
    float viewLow = viewRect.Position()[axis], viewHigh = viewLow + viewRect.size()[axis];
    // The span is at least as long as the view, so at most one edge can leave a gap.
    if (low > viewLow) out[axis] += viewLow - low;
    else if (high < viewHigh) out[axis] += viewHigh - high;
  }
  return out;
}

void ScrollRect::OnLateFrame() {
  if (!content) return;
  float dt = Time::RealDelta();
  glm::vec2 position = content->AnchoredPosition();
  if (dt > 0) {
    if (dragging) {
      glm::vec2 measured = (position - lastPosition) / dt;
      // Smooths the measured speed: a frame of 0.02 s closes a fifth of the gap, and the cap at 1
      // prevents overshoot on long frames.
      speed = inertia ? speed + (measured - speed) * std::min(dt * 10, 1.0f) : glm::vec2(0.0f);
    } else if (speed != glm::vec2(0.0f)) {
      // The power makes the decay independent of frame rate: keeping 0.25 per second leaves 0.5
      // after half a second.
      speed *= std::pow(speedKeptPerSecond, dt);
      if (std::abs(speed.x) < StopSpeed) speed.x = 0;
      if (std::abs(speed.y) < StopSpeed) speed.y = 0;
      if (!horizontal) speed.x = 0;
      if (!vertical) speed.y = 0;
      glm::vec2 wanted = position + speed * dt;
      glm::vec2 allowed = Clamped(wanted);
      for (int axis = 0; axis < 2; ++axis) {
        // Only the axis that met its limit stops; the other glides on.
        if (allowed[axis] != wanted[axis]) speed[axis] = 0;
      }
      MoveContent(allowed);
    }
  }
  // Recorded in idle frames too, so a new drag's first measurement spans one frame.
  lastPosition = content->AnchoredPosition();
}

}  // namespace Vessik::Engine::Widgets
