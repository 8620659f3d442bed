// A Tavolin level of 40 kinds (120 toys) reached as a player reaches one
// (the menu's play, the booster popup's play), played in a fresh process
// drawing into the 540 × 960 window and in one headless, in one run: frames
// a second and CPU time a frame of each, the time from the windowed
// process's start to its first window frame, and the peak memory of both.
// Frames step a fixed 1/60 s as fast as they can. Goals on Mesa's software renderer (under Xvfb): at least
// 60 frames a second, the first frame within 300 ms, peak memory under
// 150 MB windowed and 60 MB headless.
//
// Beside a plain SDL2 program (bench/plain), pair by pair in one run, each
// figure the median of its pairs and their ratio:
// - start to the first window frame of a process that starts as the app
//   does (window, sound device, game), against one that opens the same GL
//   window and presents one frame; once where no sound device opens and
//   once with the mixer's dummy driver standing in for one that does. Goal:
//   at most 1.5 times the plain program.
// - the frame time of that level in the window against the plain program
//   drawing the same lit triangles, one draw a copy. Goal: at most 1.15 times.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "board/ToyPool.h"
#include "level/DifficultyPatternData.h"
#include "level/LevelProgress.h"
#include "platform/audio/MixerDeviceOpening.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Screen.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WindowRenderer.h"
#include "plain/PlainScene.h"
#include "scenes/GameSetup.h"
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

// --- Beside the plain program ---

constexpr int StartPairs = 7;
constexpr int FramePairs = 5;
constexpr int BlockFrames = 60;  // frames a measured block

// A process started as the app starts a window (window, then the sound
// device, then the game) that says "frame" once its first frame is shown.
int RunAppStart(const char* dataFolder) {
  auto options = Scenes::MakeOptions("tavolin", dataFolder);
  options.seed = 1;
  options.headless = false;
  Engine::Game game(std::move(options));
  game.Logs().AddSink(std::make_shared<Engine::ConsoleSink>());
  std::string error;
  if (!Engine::Render::WindowRenderer::Open(game, {}, error)) return 3;
  Engine::Audio::MixerDeviceOpening::Start(game);  // as the app does
  Scenes::StartGame(game);
  game.Step(Engine::Game::HeadlessFrameSeconds);
  std::puts("frame");
  std::fflush(stdout);
  std::_Exit(0);  // what the run does after its first frame is not measured
}

// The lit triangles `camera` draws: every enabled mesh renderer its mask
// holds, nearest first as the game draws them.
PlainScene SceneSeenBy(const Engine::Camera& camera) {
  PlainScene scene;
  glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
  std::copy_n(glm::value_ptr(viewProjection), 16, scene.view.viewProjection);
  const auto& lights = Engine::Registry<Engine::Render::DirectionalLight>::Current().All();
  const Engine::Render::DirectionalLight* light = lights.empty() ? nullptr : lights.front();
  glm::vec3 toLight = light ? -light->transform().Forward() : glm::normalize(glm::vec3(-0.35f, 1.0f, -0.55f));
  toLight = glm::normalize(toLight);
  Engine::Color lightColor = light ? light->color : Engine::Color::White();
  float intensity = light ? light->intensity : 0.62f;
  Engine::Color ambient = light ? light->ambient : Engine::Color(0.38f, 0.38f, 0.43f);
  glm::vec3 eye = camera.transform().Position();
  for (int i = 0; i < 3; ++i) {
    scene.view.toLight[i] = toLight[i];
    scene.view.lightColor[i] = (i == 0 ? lightColor.r : i == 1 ? lightColor.g : lightColor.b) * intensity;
    scene.view.ambient[i] = i == 0 ? ambient.r : i == 1 ? ambient.g : ambient.b;
    scene.view.cameraPosition[i] = eye[i];
    scene.view.clearColor[i] = i == 0 ? camera.clearColor.r : i == 1 ? camera.clearColor.g : camera.clearColor.b;
  }
  std::map<const Engine::Render::Mesh*, std::uint32_t> meshIndex;
  std::vector<float> distances;  // of each item, as the game sorts its draws: nearest first
  const glm::vec3 forward = camera.transform().Forward();
  for (auto* renderer : Engine::Registry<Engine::Render::MeshRenderer>::Current().All()) {
    if (!renderer->mesh || !renderer->IsEnabledAndActive() || !((camera.layerMask >> renderer->Owner().Layer()) & 1)) continue;
    const Engine::Render::Mesh& mesh = *renderer->mesh;
    if (!mesh.IsWellFormed() || mesh.indices.empty()) continue;
    auto [found, added] = meshIndex.emplace(&mesh, static_cast<std::uint32_t>(scene.meshes.size()));
    if (added) {
      PlainScene::Mesh& copy = scene.meshes.emplace_back();
      for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
        Engine::Color c = mesh.colors.empty() ? Engine::Color::White() : mesh.colors[v];
        const glm::vec3 &p = mesh.positions[v], &n = mesh.normals[v];
        copy.vertices.insert(copy.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
      }
      copy.indices = mesh.indices;
      for (std::size_t t = 0; t + 2 < copy.indices.size(); t += 3) {  // wound to face their normals
        const glm::vec3 &a = mesh.positions[copy.indices[t]], &b = mesh.positions[copy.indices[t + 1]],
                        &c = mesh.positions[copy.indices[t + 2]];
        glm::vec3 normals = mesh.normals[copy.indices[t]] + mesh.normals[copy.indices[t + 1]] + mesh.normals[copy.indices[t + 2]];
        if (glm::dot(glm::cross(b - a, c - a), normals) < 0) std::swap(copy.indices[t + 1], copy.indices[t + 2]);
      }
    }
    PlainScene::Item item{};
    item.mesh = found->second;
    glm::mat4 model = renderer->transform().LocalToWorld();
    glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
    std::copy_n(glm::value_ptr(model), 16, item.model);
    std::copy_n(glm::value_ptr(normalMatrix), 9, item.normalMatrix);
    const Engine::Color& c = renderer->color;
    item.color[0] = c.r, item.color[1] = c.g, item.color[2] = c.b, item.color[3] = c.a;
    item.useVertexColor = renderer->vertexColors ? 1.0f : 0.0f;
    scene.items.push_back(item);
    const Engine::Transform& place = renderer->transform();
    Engine::Bounds bounds = mesh.LocalBounds();
    glm::vec3 reach = glm::abs(place.WorldScale()) * bounds.HalfSize();
    distances.push_back(glm::dot(place.PointToWorld(bounds.center) - eye, forward) + glm::length(reach));
  }
  std::vector<std::size_t> order(scene.items.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return distances[a] < distances[b]; });
  std::vector<PlainScene::Item> sorted;
  for (std::size_t i : order) sorted.push_back(scene.items[i]);
  scene.items = std::move(sorted);
  return scene;
}

// The windowed level, its drawn triangles written to `sceneFile`; then, for
// each "measure" line it reads, a block of frames and "stepped <ms a frame>".
int RunDrawing(const char* sceneFile) {
  Testing::TestGame harness(LevelGame(true));
  if (!harness.HasWindow()) return 3;
  if (std::string error = PlayLevel(harness); !error.empty()) {
    std::fprintf(stderr, "window_frame: %s\n", error.c_str());
    return 4;
  }
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return 5;
  PlainScene scene = SceneSeenBy(*camera);
  if (!scene.Write(sceneFile)) return 6;
  std::printf("ready %zu %zu\n", scene.items.size(), scene.TriangleCount());
  std::fflush(stdout);
  char line[64];
  while (std::fgets(line, sizeof line, stdin) && std::strncmp(line, "measure", 7) == 0) {
    auto started = Clock::now();
    harness.StepFrames(BlockFrames);
    std::printf("stepped %f\n", std::chrono::duration<double, std::milli>(Clock::now() - started).count() / BlockFrames);
    std::fflush(stdout);
  }
  return 0;
}

// A started child: its standard input and output, and its id.
struct Child {
  pid_t id = -1;
  std::FILE* said = nullptr;   // its standard output
  std::FILE* told = nullptr;   // its standard input
  Clock::time_point started;

  // Null when it ended first.
  bool ReadLine(char* line, int size) { return said && std::fgets(line, size, said); }
  bool Finish() {
    if (told) std::fclose(told);
    if (said) std::fclose(said);
    told = said = nullptr;
    if (id > 0) waitpid(id, &status, 0);
    id = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  int status = 0;  // once finished
};

// Starts `arguments` (the program first) with `environment` added; its
// standard error goes nowhere unless `talkTo` (then its standard input is
// ours to write to).
Child Spawn(const std::vector<std::string>& arguments, const std::vector<std::pair<std::string, std::string>>& environment = {},
            bool talkTo = false) {
  Child child;
  int out[2], in[2] = {-1, -1};
  if (pipe2(out, O_CLOEXEC) != 0 || (talkTo && pipe2(in, O_CLOEXEC) != 0)) return child;
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  child.started = Clock::now();
  child.id = fork();
  if (child.id == 0) {
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    dup2(out[1], STDOUT_FILENO);
    if (talkTo) dup2(in[0], STDIN_FILENO);
    if (std::FILE* nowhere = talkTo ? nullptr : std::fopen("/dev/null", "w")) dup2(fileno(nowhere), STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  child.said = fdopen(out[0], "r");
  if (talkTo) {
    close(in[0]);
    child.told = fdopen(in[1], "w");
  }
  return child;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Milliseconds from start to the "frame" line; 0 when it never came.
double FirstFrameMs(Child child) {
  char line[64];
  double ms = 0;
  if (child.ReadLine(line, sizeof line) && std::strncmp(line, "frame", 5) == 0) {
    ms = std::chrono::duration<double, std::milli>(Clock::now() - child.started).count();
  }
  const bool ended = child.Finish();
  return ended ? ms : 0;
}

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// Argument 0: no sound device opens (a device name no sound library knows);
// 1: the mixer's dummy driver opens one that plays into nothing.
void BM_FirstWindowFrameBesidePlain(benchmark::State& state) {
  const bool deviceOpens = state.range(0) == 1;
  const std::vector<std::pair<std::string, std::string>> sound =
      deviceOpens ? std::vector<std::pair<std::string, std::string>>{{"SDL_AUDIODRIVER", "dummy"}}
                  : std::vector<std::pair<std::string, std::string>>{{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "vessik-no-such-device"}};
  std::vector<double> game, plain;
  for (auto _ : state) {
    for (int pair = 0; pair < StartPairs; ++pair) {
      auto folder = Testing::MakeTempFolder("vessik-bench-start");
      game.push_back(FirstFrameMs(Spawn({selfPath, "--child", "app-start", folder.string()}, sound)));
      plain.push_back(FirstFrameMs(Spawn({VESSIK_PLAIN_WINDOW, "start"}, sound)));
      std::filesystem::remove_all(folder);
    }
  }
  bool ok = std::count(game.begin(), game.end(), 0.0) == 0 && std::count(plain.begin(), plain.end(), 0.0) == 0;
  if (!ok) {
    if (HasDisplay()) runFailed = true;
    state.SkipWithError(HasDisplay() ? "a start failed" : "a start failed: no display");
    return;
  }
  state.counters["game_ms"] = Median(game);
  state.counters["plain_ms"] = Median(plain);
  state.counters["ratio"] = Median(game) / Median(plain);
}
BENCHMARK(BM_FirstWindowFrameBesidePlain)->ArgName("device_opens")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LevelFrameBesidePlainDrawing(benchmark::State& state) {
  auto folder = Testing::MakeTempFolder("vessik-bench-drawing");
  const std::string sceneFile = (folder / "scene.bin").string();
  std::vector<double> game, plain;
  std::size_t draws = 0, triangles = 0;
  std::string failure;
  for (auto _ : state) {
    Child level = Spawn({selfPath, "--child", "drawing", sceneFile}, {}, true);
    char line[128];
    if (!level.ReadLine(line, sizeof line) || std::sscanf(line, "ready %zu %zu", &draws, &triangles) != 2) {
      level.Finish();
      failure = "the level never started (status " + std::to_string(level.status) + ")";
    }
    for (int pair = 0; failure.empty() && pair < FramePairs; ++pair) {
      double ms = 0;
      std::fputs("measure\n", level.told);
      std::fflush(level.told);
      if (!level.ReadLine(line, sizeof line) || std::sscanf(line, "stepped %lf", &ms) != 1) failure = "the level stopped";
      game.push_back(ms);
      Child reference = Spawn({VESSIK_PLAIN_WINDOW, "draw", sceneFile, std::to_string(BlockFrames)});
      if (!reference.ReadLine(line, sizeof line) || std::sscanf(line, "drawn %lf", &ms) != 1) failure = "the plain drawing failed";
      plain.push_back(ms);
      if (!reference.Finish() && failure.empty()) failure = "the plain drawing did not end well";
    }
    if (!level.Finish() && failure.empty()) failure = "the level did not end well";
  }
  std::filesystem::remove_all(folder);
  if (!failure.empty()) {
    if (HasDisplay()) runFailed = true;
    state.SkipWithError(HasDisplay() ? failure.c_str() : "no display");
    return;
  }
  state.counters["game_frame_ms"] = Median(game);
  state.counters["plain_frame_ms"] = Median(plain);
  state.counters["ratio"] = Median(game) / Median(plain);
  state.counters["plain_draws"] = static_cast<double>(draws);
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_LevelFrameBesidePlainDrawing)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--child") == 0 && std::strcmp(argv[2], "app-start") == 0) return RunAppStart(argv[3]);
  if (argc == 4 && std::strcmp(argv[1], "--child") == 0 && std::strcmp(argv[2], "drawing") == 0) return RunDrawing(argv[3]);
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
