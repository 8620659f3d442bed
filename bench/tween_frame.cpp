// Cost of the tween phase: one headless frame with many tweens and sequences running.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"

namespace {

using namespace Vessik::Engine;

// The endless loops keep both tweens of an object running through the measurement, so every step
// has the same load and no tween completes partway.
void TweensPerFrame(benchmark::State& state) {
  // SceneObject::Create takes no game, so the game has to be there before the first object is
  // made.
  Game game(GameOptions{});
  std::vector<Transform*> movers;
  for (int i = 0; i < state.range(0); ++i) {
    Transform& transform = SceneObject::Create("Mover").transform();
    Tweens::LocalMoveTo(transform, {10, 0, 0}, 1.0f).WithLoops(-1, Tweens::LoopStyle::BackAndForth);
    Tweens::ScaleTo(transform, 2.0f, 0.5f).WithLoops(-1, Tweens::LoopStyle::FromStart);
  }
  for (auto _ : state) game.Step();
  // Two tweens per object: Arg(100) counts 200 items a step.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(TweensPerFrame)->Arg(100)->Arg(1000);

void SequencesPerFrame(benchmark::State& state) {
  Game game(GameOptions{});
  for (int i = 0; i < state.range(0); ++i) {
    Transform& transform = SceneObject::Create("Star").transform();
    // Appended steps run one after another, so a sequence advances one step at a time while the
    // others wait their turn.
    auto sequence = Tweens::Sequence::Create();
    sequence.Append(Tweens::ScaleTo(transform, 1.0f, 0.1f))
        .Append(Tweens::ShakeScale(transform, 0.2f, glm::vec3(0.4f)))
        .AppendInterval(0.1f)
        .Append(Tweens::MoveTo(transform, {100, 100, 0}, 0.5f))
        .AppendCall([] {})
        .WithLoops(-1);
  }
  for (auto _ : state) game.Step();
  // Counts sequences, not the tweens inside them, so the rate does not compare directly with that
  // of TweensPerFrame.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SequencesPerFrame)->Arg(100)->Arg(1000);

}  // namespace
