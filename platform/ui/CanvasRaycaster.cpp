/*
 * Collects the graphics under a screen point across the root canvases and hands them over with the
 * topmost first. Raycast refits each canvas and sends the shared Walk through its hierarchy; Walk
 * narrows the search by activity, nested canvases, groups and masks on the way down. Because the
 * depth counter runs on from canvas to canvas, it can settle ties between canvases of equal order.
 */
#include "platform/ui/CanvasRaycaster.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Engine::Widgets {

namespace {
struct Walk {
  glm::vec2 point;
  int sortingOrder = 0;
  int depth = 0;  // drawing order, counted over every canvas
  std::vector<RaycastResult> found;

  void Visit(GameObject& object, const Canvas& root, bool takesHits) {
    // An inactive or dead object ends the descent here, so its children are not looked at.
    if (!object.activeSelf() || !object.IsAlive()) return;
    auto* canvas = object.GetComponent<Canvas>();
    if (canvas && canvas != &root && !canvas->enabled()) return;
    auto* rect = RectTransform::Of(object.transform());
    for (auto* group : object.GetComponents<CanvasGroup>()) {
      // Hits are switched off but the walk goes on, since the graphics below must still be counted
      // in the depth. A group further down can not switch them on again.
      if (group->enabled() && !group->blocksRaycasts) takesHits = false;
    }
    for (auto* mask : object.GetComponents<RectMask>()) {
      // A mask without a rectangle cuts nothing off; with one, a point outside it rules out this
      // object and its children.
      if (mask->enabled() && rect && !rect->ContainsScreenPoint(point)) return;
    }
    for (auto* graphic : object.GetComponents<Graphic>()) {
      if (!graphic->enabled()) continue;
      // A disabled graphic takes no number; an enabled one does, hit or not.
      ++depth;
      if (takesHits && graphic->raycastTarget && rect && rect->ContainsScreenPoint(point)) {
        RaycastResult hit;
        hit.gameObject = &object;
        hit.isUI = true;
        hit.sortingOrder = sortingOrder;
        hit.depth = depth;
        // The world space of a root canvas is screen pixels, so the point serves as the world
        // position unchanged.
        hit.worldPosition = {point, 0};
        hit.worldNormal = {0, 0, -1};
        hit.screenPosition = point;
        found.push_back(hit);
      }
    }
    for (Transform* child : object.transform().Children()) Visit(child->gameObject(), root, takesHits);
  }
};
}  // namespace

void CanvasRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& hits) {
  Walk walk{eventData.position};
  for (Canvas* canvas : canvases.RootsBottomFirst()) {
    canvas->FitToScreen();
    // Set before each visit, because every hit copies it from the walk.
    walk.sortingOrder = canvas->sortingOrder();
    walk.Visit(canvas->gameObject(), *canvas, true);
  }
  std::stable_sort(walk.found.begin(), walk.found.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  });
  // Appended after sorting, so results already in the caller's list keep their place and order.
  hits.insert(hits.end(), walk.found.begin(), walk.found.end());
}

}  // namespace Vessik::Engine::Widgets
