#pragma once
// A scroll view: dragging moves `content` within `viewport` along the
// enabled axes, kept so that the content covers the viewport (content
// smaller than the viewport does not move on that axis). With inertia the
// content glides on after the drag and slows down; without, it stops at
// once. Real time throughout. The content is expected to be an unrotated,
// unscaled child of the viewport.
//
// The drag handlers are virtual so a derived view can hand drags elsewhere
// (to a parent view, say) and call these for the drags it keeps.
#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Engine::Widgets {

class ScrollRect : public Component,
                   public PointerDownHandler,
                   public DragStartHandler,
                   public DragHandler,
                   public DragEndHandler {
 public:
  void OnDisabled() override;
  void OnLateFrame() override;
  void OnPointerDown(PointerEvent& eventData) override;
  void OnDragStart(PointerEvent& eventData) override;
  void OnDrag(PointerEvent& eventData) override;
  void OnDragEnd(PointerEvent& eventData) override;

  glm::vec2 Velocity() const { return speed; }  // canvas units per second
  bool IsDragging() const { return dragging; }
  RectTransform* View() const;  // the viewport, else its own rectangle
  void StopGliding() { speed = glm::vec2(0.0f); }

  ObjectRef<RectTransform> content;
  ObjectRef<RectTransform> viewport;  // empty: its own rectangle
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  float speedKeptPerSecond = 0.135f;  // share of the speed left after one second

 private:
  // Where `wanted` must move so the content covers the view.
  glm::vec2 Clamped(glm::vec2 wanted) const;
  void MoveContent(glm::vec2 anchored);

  bool dragging = false;
  glm::vec2 pointerStart{0.0f};  // in the view's space
  glm::vec2 contentStart{0.0f};  // content's anchored position
  glm::vec2 lastPosition{0.0f};
  glm::vec2 speed{0.0f};
};

}  // namespace Vessik::Engine::Widgets
