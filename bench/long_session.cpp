// A long session in one process: Tavolin levels won one after another as a
// player wins them (board cleared by taps, the win's popups, the booster
// popup's play), every one a level 5 (9 kinds, its unlocked toys shown after it), with
// the lives topped up. After the first level as the reference: the resident
// memory then and its growth by the last level, the frame time of the first
// and the last level, and the live components at the end of each. Goals:
// less than 1 MB of growth over 200 levels, frame time and components flat.
// /200 is the full session; CI's smoke run plays /5.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "LevelPlayer.h"
#include "economy/Resource.h"
#include "level/LevelProgress.h"
#include "platform/engine/Time.h"

namespace {

using namespace Vessik;
using Clock = std::chrono::steady_clock;
constexpr int Level = 5;

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;  // given in kB
  }
  return 0;
}

struct LevelFigures {
  double residentMegabytes = 0;
  double frameMicroseconds = 0;
  double liveComponents = 0;
};

void LongSessionMemory(benchmark::State& state) {
  const auto levels = static_cast<int>(state.range(0));
  LevelFigures first, last;
  for (auto _ : state) {
    Bench::LevelPlayer player({});
    auto& assets = player.game().Assets();
    auto prepare = [&] {
      assets.Get<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(Level);
      auto& lives = assets.Get<Economy::Resource>("Lives");
      lives.SetAmount(lives.Maximum());
    };
    prepare();
    bool played = player.ToMenu() && player.PlayFromMenu();
    for (int level = 1; played && level <= levels; ++level) {
      auto began = Clock::now();
      long frameAtStart = Engine::Time::FrameNumber();
      played = player.Win();
      if (!played) {
        player.failure += " (level " + std::to_string(level) + " of the session)";
        break;
      }
      prepare();
      played = player.PlayNextLevel();
      long frames = std::max(1L, Engine::Time::FrameNumber() - frameAtStart);
      LevelFigures figures{ResidentMegabytes(),
                           std::chrono::duration<double, std::micro>(Clock::now() - began).count() / frames,
                           static_cast<double>(player.game().Objects().LiveComponentCount())};
      (level == 1 ? first : last) = figures;
    }
    if (!played) {
      state.SkipWithError(player.failure.c_str());
      break;
    }
  }
  if (levels == 1) last = first;
  state.counters["levels"] = levels;
  state.counters["rssFirstMB"] = first.residentMegabytes;
  state.counters["rssGrowthMB"] = last.residentMegabytes - first.residentMegabytes;
  state.counters["frameFirstUs"] = first.frameMicroseconds;
  state.counters["frameLastUs"] = last.frameMicroseconds;
  state.counters["componentsFirst"] = first.liveComponents;
  state.counters["componentsLast"] = last.liveComponents;
}
BENCHMARK(LongSessionMemory)->Arg(5)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
