#pragma once
// The interface ray caster: finds the elements under a screen point on every
// enabled root canvas. A hit is an enabled graphic that is a raycast target,
// lies in an active object, under no disabled nested canvas, under no canvas
// group that blocks no raycasts and inside every rectangle mask above it,
// with the point inside its rectangle as it lies on screen (so an element at
// scale 0 is never hit; alpha does not matter). Hits come best first: higher
// canvas sorting order, then later in drawing order; `depth` is the drawing
// order across all canvases, so it also orders canvases of equal order.
#include <vector>

#include "platform/input/PointerEvents.h"

namespace Vessik::Engine::Widgets {

class Canvases;

class CanvasPicker : public PointerPicker {
 public:
  explicit CanvasPicker(const Canvases& canvases) : canvases(canvases) {}

  void Pick(const PointerEvent& eventData, std::vector<PointerHit>& hits) override;
  bool IsUI() const override { return true; }

 private:
  const Canvases& canvases;
};

}  // namespace Vessik::Engine::Widgets
