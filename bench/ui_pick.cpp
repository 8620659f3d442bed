// Cost of one interface ray cast over canvases full of elements, as the
// pointer event system asks for every pointer event.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace Vessik::Engine;
using Widgets::RectTransform;

RectTransform& MakeRect(Transform* parent, glm::vec2 anchored, glm::vec2 size) {
  // The cast holds because the object is created with a RectTransform as its transform.
  auto& rect = static_cast<RectTransform&>(SceneObject::Create("Element", std::make_unique<RectTransform>(), parent).transform());
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(anchored);
  return rect;
}

void RaycastOverElements(benchmark::State& state) {
  Game game(GameOptions{});
  // The ten canvases share the element count: Arg(100) puts 10 panels on each, Arg(1000) puts 100.
  for (int c = 0; c < 10; ++c) {
    RectTransform& root = MakeRect(nullptr, {0, 0}, {100, 100});
    root.Owner().Add<Widgets::Canvas>().SetSortingOrder(c);
    for (int i = 0; i < state.range(0) / 10; ++i) {
      // Ten panels a row, 40 apart but 60 wide, so neighbours overlap by 20 and one point can hit
      // several. Panel 23 is column 3, row 2: (-80, -120).
      RectTransform& panel = MakeRect(&root, {(i % 10) * 40.0f - 200, (i / 10) * 40.0f - 200}, {60, 60});
      panel.Owner().Add<Widgets::Image>();
    }
  }
  PointerEvent data;
  data.position = {540, 960};
  std::vector<PointerHit> hits;
  for (auto _ : state) {
    // Clearing keeps the capacity, so later rounds measure picking rather than vector growth, and
    // hits do not pile up.
    hits.clear();
    for (PointerPicker* picker : game.Module<PointerPickers>().All()) picker->Pick(data, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  // The rate is per panel present, hit or not.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RaycastOverElements)->Arg(100)->Arg(1000);

}  // namespace
