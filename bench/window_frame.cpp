// A Tavolin level of 40 kinds (120 toys) reached as a player reaches one
// (the menu's play, the booster popup's play), played in a fresh process
// drawing into the 540 × 960 window and in one headless, in one run: frames
// a second and CPU time a frame of each, the time from the windowed
// process's start to its first window frame, and the peak memory of both.
// Frames step a fixed 1/60 s as fast as they can. Goals on Mesa's software renderer (under Xvfb): at least
// 60 frames a second, the first frame within 300 ms, peak memory under
// 150 MB windowed and 60 MB headless.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "board/ToyPool.h"
#include "level/DifficultyPatternData.h"
#include "level/LevelProgress.h"
#include "platform/engine/Screen.h"
#include "support/TestGame.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"
#include "ui/PopupManager.h"

namespace {

using namespace Vessik;
using Clock = std::chrono::steady_clock;
constexpr int Kinds = 40;
constexpr int MeasuredFrames = 180;

Testing::TestGameOptions LevelGame(bool windowed) {
  Testing::TestGameOptions options;
  options.windowed = windowed;
  options.startGame = true;
  return options;
}

int ToyCount() {
  int count = 0;
  if (auto* pool = Toys::ToyPool::Instance()) {
    for (const auto& [id, toys] : pool->Kinds()) count += static_cast<int>(toys.size());
  }
  return count;
}

bool IsBlocked(Testing::TestGame& harness) {
  auto* manager = UI::PopupManager::Instance();
  auto* controller = manager ? manager->GetPopupController(&harness.game().Assets().Get<UI::Popup>("DisableTouchPanel")) : nullptr;
  return controller && controller->Owner().Get<Engine::Widgets::Canvas>()->IsEnabled();
}

// From the menu to a level of 40 kinds whose toys have landed; empty, or what went wrong.
std::string PlayLevel(Testing::TestGame& harness) {
  auto& assets = harness.game().Assets();
  // Every level past the (no) starters takes the one cycle entry: 40 kinds.
  assets.Get<Levels::DifficultyPatternData>("DifficultyPatternData")
      .Init(R"({"difficultyPattern": []})",
            R"({"difficultyPattern": [{"stage": 1, "difficulty": 0, "objectCount": 40, "time": 600, "leftTime": 0}]})");
  assets.Get<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(20);
  if (!harness.StepUntil([&] { return harness.game().Scenes().FindByName("mainMenuTavolin") != nullptr; })) {
    return "the menu never loaded";
  }
  harness.StepSeconds(0.5);
  if (!harness.Tap("PlayButton")) return "the menu's play could not be tapped";
  harness.StepSeconds(0.5);
  if (!harness.Tap("PowerUpChoicePopupPreGamePlay")) return "the booster popup's play could not be tapped";
  if (!harness.StepUntil([&] { return !IsBlocked(harness) && ToyCount() > 0; }, 1800)) return "the level never started";
  if (ToyCount() != Kinds * 3) return "the level has " + std::to_string(ToyCount()) + " toys";
  harness.StepSeconds(2);  // the last groups land
  return {};
}

// This process's peak resident memory (its own, not the parent's it was forked from).
long PeakKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  long kilobytes = 0;
  while (std::fgets(line, sizeof line, status)) {
    if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1) break;
  }
  std::fclose(status);
  return kilobytes;
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A child process that starts the game and says "frame" on its standard
// output after its first frame; then plays the level, steps it for
// MeasuredFrames and says "level", its frames a second, its CPU
// milliseconds a frame (all threads, the driver's too) and its peak memory.
int RunChild(bool windowed) {
  Testing::TestGame harness(LevelGame(windowed));
  if (windowed && !harness.HasWindow()) return 3;
  harness.StepFrames(1);
  std::puts("frame");
  std::fflush(stdout);
  if (!windowed) Engine::Screen::State().SetSize(540, 960);
  if (std::string error = PlayLevel(harness); !error.empty()) {
    std::fprintf(stderr, "window_frame: %s\n", error.c_str());
    return 4;
  }
  auto started = Clock::now();
  double cpu = CpuSeconds();
  harness.StepFrames(MeasuredFrames);
  double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  std::printf("level %f %f %ld\n", MeasuredFrames / seconds, (CpuSeconds() - cpu) * 1000 / MeasuredFrames, PeakKilobytes());
  return 0;
}

struct ChildRun {
  bool ok = false;
  double firstFrameMs = 0;
  double fps = 0;
  double cpuMsPerFrame = 0;
  double peakMegabytes = 0;
};

ChildRun StartChild(const char* self, bool windowed) {
  ChildRun run;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return run;
  auto started = Clock::now();
  pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    execl(self, self, "--child", windowed ? "windowed" : "headless", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  std::FILE* said = fdopen(pipeEnds[0], "r");
  char line[128] = {};
  bool framed = said && std::fgets(line, sizeof line, said) && std::strncmp(line, "frame", 5) == 0;
  if (framed) run.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  long peak = 0;
  bool played = said && std::fgets(line, sizeof line, said) &&
                std::sscanf(line, "level %lf %lf %ld", &run.fps, &run.cpuMsPerFrame, &peak) == 3;
  if (said) std::fclose(said);
  int status = 0;
  waitpid(child, &status, 0);
  run.ok = framed && played && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.peakMegabytes = static_cast<double>(peak) / 1024.0;
  return run;
}

const char* selfPath = nullptr;
bool runFailed = false;  // the smoke check fails with it, a missing display aside

// One fresh process of each kind, each playing the level to its end.
void BM_WindowedBesideHeadless(benchmark::State& state) {
  ChildRun windowed, headless;
  for (auto _ : state) {
    headless = StartChild(selfPath, false);
    windowed = StartChild(selfPath, true);
  }
  const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  runFailed = !headless.ok || (display && !windowed.ok);
  if (!headless.ok) state.SkipWithError("the headless run failed");
  if (!windowed.ok) state.SkipWithError(display ? "the windowed run failed" : "the windowed run failed: no display");
  state.counters["windowed_fps"] = windowed.fps;
  state.counters["windowed_cpu_ms"] = windowed.cpuMsPerFrame;
  state.counters["headless_fps"] = headless.fps;
  state.counters["headless_cpu_ms"] = headless.cpuMsPerFrame;
  state.counters["first_window_frame_ms"] = windowed.firstFrameMs;
  state.counters["peak_windowed_MB"] = windowed.peakMegabytes;
  state.counters["peak_headless_MB"] = headless.peakMegabytes;
}
BENCHMARK(BM_WindowedBesideHeadless)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return RunChild(std::strcmp(argv[2], "windowed") == 0);
  selfPath = "/proc/self/exe";
  static char resolved[4096];
  if (ssize_t length = readlink("/proc/self/exe", resolved, sizeof resolved - 1); length > 0) {
    resolved[length] = 0;
    selfPath = resolved;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return runFailed ? 1 : 0;
}
