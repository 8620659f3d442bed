// The longest frame of a level start, a merge and a win, with durable saves
// (every save syncs its file and its folder), while every disk sync is made
// to take 50 ms through the storage's sync hook (/50), beside the same roads
// on this machine's disk (/0). The goal: every frame under 16.7 ms (one frame
// at 60 a second) with the slow disk, the saves being written meanwhile by
// the save writer. A Tavolin level 5 (9 kinds) reached as a player reaches
// one; a frame is timed from its start to the next frame's start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "LevelPlayer.h"
#include "level/LevelProgress.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/storage/FileStorage.h"

namespace {

using namespace Vessik;
using Clock = std::chrono::steady_clock;

// The longest interval between two frame starts since Restart.
class FrameWatch : public Engine::Object {
 public:
  explicit FrameWatch(Engine::Game& game) {
    phase = game.Phases().input.Subscribe(*this, [this] { Tick(); });
  }
  void Restart() {
    last.reset();
    longest = {};
  }
  double LongestMilliseconds() const { return std::chrono::duration<double, std::milli>(longest).count(); }

 private:
  void Tick() {
    auto now = Clock::now();
    if (last) longest = std::max(longest, now - *last);
    last = now;
  }
  std::optional<Clock::time_point> last;
  Clock::duration longest{};
  Engine::Connection phase;
};

void LongestFrameWithDurableSaves(benchmark::State& state) {
  auto syncDelay = std::chrono::milliseconds(state.range(0));
  if (syncDelay.count() > 0) {
    Engine::FileStorage::SetSyncHook([syncDelay](const std::filesystem::path&) { std::this_thread::sleep_for(syncDelay); });
  }
  double start = 0, merge = 0, win = 0;
  long frames = 0;
  for (auto _ : state) {
    Testing::TestGameOptions options;
    options.durableWrites = true;
    Bench::LevelPlayer player(options);
    player.game().Assets().Get<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(5);
    FrameWatch watch(player.game());
    auto road = [&](bool done, double& longest) {
      if (!done) return false;
      player.harness.StepFrames(1);  // the road's last frame ends
      longest = watch.LongestMilliseconds();
      watch.Restart();
      return true;
    };
    bool played = player.ToMenu();
    watch.Restart();
    played = played && road(player.PlayFromMenu(), start) && road(player.Merge(), merge) && road(player.Win(), win);
    frames = Engine::Time::FrameNumber();
    if (!played) {
      state.SkipWithError(player.failure.c_str());
      break;
    }
  }
  Engine::FileStorage::SetSyncHook({});
  state.counters["syncMs"] = static_cast<double>(syncDelay.count());
  state.counters["levelStartMs"] = start;
  state.counters["mergeMs"] = merge;
  state.counters["winMs"] = win;
  state.counters["budgetMs"] = 1000.0 / 60.0;
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(LongestFrameWithDurableSaves)->Arg(0)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
