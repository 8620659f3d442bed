/*
 * Decides once, when a drag starts, whether the page strip or this list receives it, and keeps the
 * answer in _routeToParent so that the moves and the end reach the same receiver.
 */
#include "ui/ScrollRectNested.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "ui/PageScroller.h"

namespace Vessik::UI {

void ScrollRectNested::OnStart() {
  if (!parentScrollRect) {
    Engine::Log::Warning("Nested list {} has no page strip: every drag scrolls the list itself", Name());
  }
}

void ScrollRectNested::OnDragStart(Engine::PointerEvent& eventData) {
  const glm::vec2 movement = eventData.position - eventData.pressPosition;
  const float across = std::abs(movement.x), along = std::abs(movement.y);
  // With only vertical scrolling on, a movement of (30, 10) goes to the strip and (10, 30) scrolls
  // the list. Equal distances stay with the list, as both comparisons are strict.
  _routeToParent = parentScrollRect && ((!horizontal && across > along) || (!vertical && across < along));
  if (_routeToParent) {
    parentScrollRect->OnDragStart(eventData);
  } else {
    ScrollRect::OnDragStart(eventData);
  }
}

void ScrollRectNested::OnDrag(Engine::PointerEvent& eventData) {
  if (_routeToParent) {
    // If the strip has gone since the drag began, the rest is dropped: the list never saw this
    // drag start.
    if (parentScrollRect) parentScrollRect->OnDrag(eventData);
  } else {
    ScrollRect::OnDrag(eventData);
  }
}

void ScrollRectNested::OnDragEnd(Engine::PointerEvent& eventData) {
  if (_routeToParent) {
    if (parentScrollRect) parentScrollRect->OnDragEnd(eventData);
  } else {
    ScrollRect::OnDragEnd(eventData);
  }
  _routeToParent = false;
}

}  // namespace Vessik::UI
