/*
 * Holds the enabled canvases, nested ones included, and sorts the roots among them by sorting
 * order and then by the stamp of their last raise. The picker is registered with the pointer
 * pickers on construction and withdrawn on destruction.
 */
#include "platform/ui/Canvases.h"

#include <algorithm>

#include "platform/engine/Game.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/Canvas.h"

namespace Vessik::Engine::Widgets {

Canvases::Canvases(Game& game) : game(game), picker(*this) { game.Module<PointerPickers>().Add(picker); }

Canvases::~Canvases() {
  if (auto* pickers = game.FindModule<PointerPickers>()) pickers->Remove(picker);
}

void Canvases::Add(Canvas& canvas) {
  // A canvas added twice keeps one entry but is raised again.
  if (std::find(enabled.begin(), enabled.end(), &canvas) == enabled.end()) enabled.emplace_back(canvas);
  Raise(canvas);
}

void Canvases::Remove(Canvas& canvas) {
  // Also sweeps out references that no longer hold a canvas.
  std::erase_if(enabled, [&canvas](const ObjectRef<Canvas>& held) { return !held || held.Get() == &canvas; });
}

// Counts up before stamping, so the first raise gives 1, above the default 0, and no two raises
// share a stamp.
void Canvases::Raise(Canvas& canvas) { canvas.raisedAt = ++raises; }

std::vector<Canvas*> Canvases::RootsBottomFirst() const {
  std::vector<Canvas*> roots;
  for (const auto& held : enabled) {
    Canvas* canvas = held.Get();
    if (canvas && canvas->IsEnabledAndActive() && canvas->IsRoot()) roots.push_back(canvas);
  }
  std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    return a->raisedAt < b->raisedAt;
  });
  return roots;
}

}  // namespace Vessik::Engine::Widgets
