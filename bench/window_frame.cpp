// A Tavolin-sized level (40 kinds, 120 toys, the head-up interface) drawn in
// the 540 × 960 window, beside the same level headless, in one run; then a
// fresh process of each kind: the time from its start to its first window
// frame, and the peak memory of both. Goals on Mesa's software renderer
// (under Xvfb): at least 60 frames a second, the first frame within 300 ms,
// peak memory under 150 MB windowed and 60 MB headless.
//
// The level is the hand-built stand-in of the renderer's tests until the
// board and the scene flow build the real one.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/StandInLevel.h"
#include "support/TestGame.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int ChildFrames = 120;

Vessik::Testing::TestGameOptions LevelGame(bool windowed) {
  Vessik::Testing::TestGameOptions options;
  options.windowed = windowed;
  return options;
}

// The authored assets and the level, in a game that starts no scene of its own.
void BuildLevel(Vessik::Testing::TestGame& harness) {
  harness.game().LoadAssets();
  Vessik::Testing::BuildStandInLevel();
}

void LevelFrame(benchmark::State& state, bool windowed) {
  Vessik::Testing::TestGame harness(LevelGame(windowed));
  if (windowed && !harness.HasWindow()) {
    state.SkipWithError(("no window: " + harness.WindowError()).c_str());
    return;
  }
  BuildLevel(harness);
  harness.StepFrames(30);
  for (auto _ : state) harness.StepFrames(1);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_WindowedLevelFrame(benchmark::State& state) { LevelFrame(state, true); }
void BM_HeadlessLevelFrame(benchmark::State& state) { LevelFrame(state, false); }
BENCHMARK(BM_WindowedLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_HeadlessLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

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

// A child process that builds the level and steps it, saying "frame" on its
// standard output after its first frame and its peak memory at the end.
int RunChild(bool windowed) {
  Vessik::Testing::TestGame harness(LevelGame(windowed));
  if (windowed && !harness.HasWindow()) return 3;
  BuildLevel(harness);
  harness.StepFrames(1);
  std::puts("frame");
  std::fflush(stdout);
  harness.StepFrames(ChildFrames - 1);
  std::printf("peak %ld\n", PeakKilobytes());
  return 0;
}

struct ChildRun {
  bool ok = false;
  double firstFrameMs = 0;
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
  char line[64] = {};
  bool framed = said && std::fgets(line, sizeof line, said) && std::strncmp(line, "frame", 5) == 0;
  if (framed) run.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  long peak = 0;
  if (said && std::fgets(line, sizeof line, said)) std::sscanf(line, "peak %ld", &peak);
  if (said) std::fclose(said);
  int status = 0;
  waitpid(child, &status, 0);
  run.ok = framed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.peakMegabytes = static_cast<double>(peak) / 1024.0;
  return run;
}

const char* selfPath = nullptr;

void BM_FreshProcesses(benchmark::State& state) {
  ChildRun windowed, headless;
  for (auto _ : state) {
    headless = StartChild(selfPath, false);
    windowed = StartChild(selfPath, true);
  }
  if (!headless.ok) state.SkipWithError("the headless child failed");
  if (!windowed.ok) state.SkipWithError("the windowed child failed (no display?)");
  state.counters["first_window_frame_ms"] = windowed.firstFrameMs;
  state.counters["peak_windowed_MB"] = windowed.peakMegabytes;
  state.counters["peak_headless_MB"] = headless.peakMegabytes;
}
BENCHMARK(BM_FreshProcesses)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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
  return 0;
}
