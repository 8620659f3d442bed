// Cost of one headless frame with 1,000 live objects, each with one updating component.
#include <benchmark/benchmark.h>

#include "platform/engine/Game.h"

namespace {

using namespace Vessik::Engine;

class Spinner : public Component {
 public:
  // Scaled by the frame time: a 1/60 s frame turns by 1.5. Each object's transform therefore
  // changes every frame.
  void OnFrame() override { transform().Turn({0, 90 * Time::Delta(), 0}); }
};

void BM_FrameWithThousandObjects(benchmark::State& state) {
  GameOptions options;
  options.simulatedClockStart = DateTime::FromParts(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  Game game(options);
  Scene& scene = game.Scenes().CreateScene("Bench");
  for (int i = 0; i < 1000; ++i) scene.CreateObject("Object" + std::to_string(i)).Add<Spinner>();
  // One untimed step keeps the objects' first-frame work out of the measurement.
  game.Step();
  for (auto _ : state) game.Step();
  // Counts objects, not frames, so the reported rate is object updates per second.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWithThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
