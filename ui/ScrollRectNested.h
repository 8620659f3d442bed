#pragma once
// A scroll view inside a page of the main menu's strip. A drag that goes
// mostly along an axis this view can not scroll (from the press to where
// the drag starts) belongs, whole, to the page strip; any other drag
// scrolls the view. Without a strip every drag stays with the view.
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ScrollRect.h"

namespace Vessik::UI {

class PageScroller;

class ScrollRectNested : public Engine::Widgets::ScrollRect {
 public:
  void OnStart() override;
  void OnDragStart(Engine::PointerEvent& eventData) override;
  void OnDrag(Engine::PointerEvent& eventData) override;
  void OnDragEnd(Engine::PointerEvent& eventData) override;

  Engine::ObjectRef<PageScroller> parentScrollRect;

 private:
  bool _routeToParent = false;  // for the drag in progress
};

}  // namespace Vessik::UI
