// Cost of destroying N objects in one frame: it must grow linearly with N.
// Each object has a component that listens to a shared event, as toys listen
// to their manager; roots and children of one parent are both measured.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Game.h"

namespace {

using namespace Vessik::Engine;

class Listener : public Component {
 public:
  explicit Listener(Event<>& shared) : shared(shared) {}
  void OnWake() override { connection = shared.Subscribe(*this, [] {}); }
  Event<>& shared;
  Connection connection;
};

void DestroyInOneFrame(benchmark::State& state, bool underOneParent) {
  GameOptions options;
  options.simulatedClockStart = DateTime::FromParts(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  Game game(options);
  Scene& scene = game.Scenes().CreateScene("Bench");
  Event<> shared;
  const auto count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Transform* parent = underOneParent ? &scene.CreateObject("Parent").transform() : nullptr;
    std::vector<SceneObject*> objects;
    objects.reserve(count);
    for (int i = 0; i < count; ++i) {
      SceneObject& object = scene.CreateObject("Object", parent);
      object.Add<Listener>(shared);
      objects.push_back(&object);
    }
    game.Step();
    state.ResumeTiming();
    for (SceneObject* object : objects) Destroy(*object);
    game.Step();
    state.PauseTiming();
    if (parent) Destroy(parent->Owner());
    game.Step();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_DestroyRootsInOneFrame(benchmark::State& state) { DestroyInOneFrame(state, false); }
void BM_DestroyChildrenOfOneParentInOneFrame(benchmark::State& state) { DestroyInOneFrame(state, true); }

BENCHMARK(BM_DestroyRootsInOneFrame)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DestroyChildrenOfOneParentInOneFrame)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
