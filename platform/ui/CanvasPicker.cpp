/*
 * Finds the drawables under the pointer by walking the root canvases from the bottom one up,
 * parents before children. One Walk carries the point and a running depth across the canvases and
 * gathers the hits, which are then sorted topmost first and appended to the caller's list.
 */
#include "platform/ui/CanvasPicker.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Drawable.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Engine::Widgets {

namespace {
struct Walk {
  glm::vec2 point{0.0f};
  int sortingOrder = 0;
  int depth = 0;  // drawing order, counted over every canvas
  std::vector<PointerHit> found;

  // takesHits is passed by value: a group that clears it affects this object and its descendants,
  // not its siblings.
  void Visit(SceneObject& object, const Canvas& root, bool takesHits) {
    if (!object.IsActiveSelf() || !object.IsAlive()) return;
    auto* canvas = object.Get<Canvas>();
    // The root is exempt because RootsBottomFirst has already checked that it is enabled.
    if (canvas && canvas != &root && !canvas->IsEnabled()) return;
    auto* rect = RectTransform::Of(object.transform());
    for (auto* group : object.GetAll<CanvasGroup>()) {
      if (group->IsEnabled() && !group->takesPointer) takesHits = false;
    }
    for (auto* mask : object.GetAll<RectMask>()) {
      // Leaves the whole subtree, including the drawables on the masked object itself.
      if (mask->IsEnabled() && rect && !rect->ContainsScreenPoint(point)) return;
    }
    for (auto* graphic : object.GetAll<Drawable>()) {
      if (!graphic->IsEnabled()) continue;
      // Counted before the hit test, so drawables that are missed or take no pointer still hold
      // their place in the drawing order.
      ++depth;
      if (takesHits && graphic->takesPointer && rect && rect->ContainsScreenPoint(point)) {
        PointerHit hit;
        hit.object = &object;
        hit.isUI = true;
        hit.sortingOrder = sortingOrder;
        hit.depth = depth;
        hit.worldPosition = {point, 0};
        hit.worldNormal = {0, 0, -1};
        hit.screenPosition = point;
        found.push_back(hit);
      }
    }
    for (Transform* child : object.transform().Children()) Visit(child->Owner(), root, takesHits);
  }
};
}  // namespace

void CanvasPicker::Pick(const PointerEvent& eventData, std::vector<PointerHit>& hits) {
  Walk walk;
  walk.point = eventData.position;
  for (Canvas* canvas : canvases.RootsBottomFirst()) {
    // Fits the canvas first, so the rectangles tested below match the screen as it is now, even if
    // the canvas has not had its frame update yet.
    canvas->FitToScreen();
    walk.sortingOrder = canvas->SortingOrder();
    walk.Visit(canvas->Owner(), *canvas, true);
  }
  std::stable_sort(walk.found.begin(), walk.found.end(), [](const PointerHit& a, const PointerHit& b) {
    // A hit at order 5 and depth 3 comes before one at order 0 and depth 9; within one order,
    // depth 9 comes before depth 3.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  });
  hits.insert(hits.end(), walk.found.begin(), walk.found.end());
}

}  // namespace Vessik::Engine::Widgets
