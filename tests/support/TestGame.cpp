/*
 * Runs a whole game inside a test and plays it with one simulated finger. Launch builds a game on
 * a temporary folder; Restart ends it and launches another on the same folder and from the same
 * clock time, so saved state carries over. Taps and drags first work out where the target is on
 * screen and whether a finger there would reach it, then feed touches to the input state one frame
 * at a time. What goes wrong on the way comes back as a failed assertion result with the reason.
 */
#include "support/TestGame.h"

#include <atomic>
#include <optional>
#include <random>
#include <unistd.h>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputState.h"
#include "platform/input/PlayerInput.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/WindowRenderer.h"
#include "platform/storage/SaveWriter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameSetup.h"

namespace Vessik::Testing {

// The process id keeps apart tests that run side by side, the counter keeps apart calls within one
// process, and the random number guards against a folder left by an earlier process with the same
// id. The first call might give vessik-test-4211-0-93817.
std::filesystem::path MakeTempFolder(const std::string& prefix) {
  static std::atomic<int> counter{0};
  std::random_device device;
  auto path = std::filesystem::temp_directory_path() /
              (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(device()));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

TestGame::TestGame(TestGameOptions testOptions)
    : options(std::move(testOptions)), folder(MakeTempFolder("vessik-test")), clockAtEnd(options.clockStart) {
  Launch();
}

// The game goes first, as it works in the folder. The error code keeps a failed removal from
// throwing out of the destructor.
TestGame::~TestGame() {
  running.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void TestGame::Launch() {
  auto gameOptions = Scenes::MakeOptions(options.edition, folder);
  gameOptions.seed = options.seed;
  gameOptions.assetsFolder = options.assetsFolder;
  gameOptions.durableWrites = options.durableWrites;
  gameOptions.loopbackOnly = true;
  // The configured start on the first launch, and after End the time at which the last game
  // stopped, so the clock does not jump back on a restart.
  gameOptions.simulatedClockStart = clockAtEnd;
  if (options.registerAssetTypes) gameOptions.registerAssetTypes = options.registerAssetTypes;
  if (options.defineTemplates) gameOptions.defineTemplates = options.defineTemplates;
  gameOptions.headless = !options.windowed;
  // A new sink for each launch, so the log of one game does not mix with that of the next.
  capture = std::make_shared<Engine::CaptureSink>();
  running = std::make_unique<Engine::Game>(std::move(gameOptions));
  running->Logs().AddSink(capture);
  windowError.clear();
  if (options.windowed) Engine::Render::WindowRenderer::Open(*running, {}, windowError);
  if (options.startGame) Scenes::StartGame(*running);
}

// Loads the assets and sets the scene table only if that has not happened yet, so it works whether
// or not the game was started. An unknown name fails the test and gives null.
Engine::Scene* TestGame::StartScene(std::string_view name) {
  if (!running->AssetsLoaded()) running->LoadAssets();
  auto& scenes = running->Scenes();
  if (scenes.TableSize() == 0) scenes.SetTable(Scenes::SceneTable());
  if (scenes.IndexOf(name) < 0) {
    ADD_FAILURE() << "the scene table has no scene named " << name;
    return nullptr;
  }
  return scenes.Load(name);
}

namespace {
constexpr int TapFinger = 0;

// Where the player would put a finger on `object`, or a reason there is none.
std::optional<glm::vec2> TapPoint(Engine::SceneObject& object, std::string& why) {
  // Interface elements are placed by their rectangle and need no camera; everything else is
  // projected through the main camera.
  if (auto* rect = dynamic_cast<Engine::Widgets::RectTransform*>(&object.transform())) {
    // Its root canvas covers the screen as it is now, as it will once the frame runs.
    for (Engine::Transform* at = rect; at; at = at->Parent()) {
      auto* canvas = at->Owner().Get<Engine::Widgets::Canvas>();
      if (canvas && canvas->IsRoot()) canvas->FitToScreen();
    }
    // The mean of the four corners is the centre wherever the pivot lies: x values 100, 300, 300
    // and 100 add up to 800 and give 200.
    glm::vec3 sum{0.0f};
    for (const glm::vec3& corner : rect->WorldCorners()) sum += corner;
    return glm::vec2(sum) / 4.0f;
  }
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) {
    why = "there is no main camera to see it";
    return std::nullopt;
  }
  glm::vec3 screen = camera->WorldToScreen(object.transform().Position());
  if (screen.z <= 0) {
    why = "it is behind the main camera";
    return std::nullopt;
  }
  return glm::vec2(screen);
}

// Where a finger touches `object`, or why it can not.
std::optional<glm::vec2> TouchPoint(Engine::SceneObject* object, ::testing::AssertionResult& failure) {
  // Adds no reason of its own, because the lookup by name has already written one.
  if (!object) return std::nullopt;
  const std::string& name = object->Name();
  std::string why;
  std::optional<glm::vec2> point = TapPoint(*object, why);
  if (!point) {
    failure << name << " can not be tapped: " << why;
    return std::nullopt;
  }
  // A point exactly on the edge still counts as on the screen.
  if (point->x < 0 || point->y < 0 || point->x > static_cast<float>(Engine::Screen::Width()) ||
      point->y > static_cast<float>(Engine::Screen::Height())) {
    failure << name << " lies off the screen, at (" << point->x << ", " << point->y << ")";
    return std::nullopt;
  }
  Engine::PointerEvent probe;
  probe.position = *point;
  std::vector<Engine::PointerHit> hits;
  Engine::PointerRouter::Current().HitsAt(probe, hits);
  Engine::SceneObject* top = hits.empty() ? nullptr : hits.front().object.Get();
  // Only the front hit matters. A hit on a child counts, so a label inside a button does not block
  // it, while a panel lying over the button does.
  if (!top || !top->transform().IsChildOf(object->transform())) {
    failure << name << " is not what a finger at (" << point->x << ", " << point->y
            << ") touches: " << (top ? top->Name() + " lies on top" : "nothing takes it");
    return std::nullopt;
  }
  return point;
}

std::optional<glm::vec2> TouchPoint(std::string_view name, ::testing::AssertionResult& failure) {
  Engine::SceneObject* object = Engine::FindNamed(name);
  if (!object) failure << "no active object is named " << name;
  return TouchPoint(object, failure);
}
}  // namespace

::testing::AssertionResult TestGame::Tap(std::string_view name) {
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  std::optional<glm::vec2> point = TouchPoint(name, failure);
  if (!point) return failure;
  Engine::InputState& input = Engine::PlayerInput::State();
  input.SetTouch(TapFinger, *point);
  // Press and release need a frame each: without this step the release would replace the press
  // before the game had seen it.
  running->Step();
  input.ReleaseTouch(TapFinger);
  running->Step();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TestGame::DragBy(std::string_view name, glm::vec2 movement, int frames) {
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  std::optional<glm::vec2> point = TouchPoint(name, failure);
  if (!point) return failure;
  return Slide(*point, *point + movement, frames, 0);
}

::testing::AssertionResult TestGame::Drag(std::string_view name, glm::vec2 to, int frames, int holdFrames) {
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  std::optional<glm::vec2> from = TouchPoint(name, failure);
  if (!from) return failure;
  return Slide(*from, to, frames, holdFrames);
}

::testing::AssertionResult TestGame::Drag(Engine::SceneObject& dragged, glm::vec2 to, int frames, int holdFrames) {
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  // Takes the object itself, for cases where several share a name and a lookup could find the
  // wrong one.
  std::optional<glm::vec2> from = TouchPoint(&dragged, failure);
  if (!from) return failure;
  return Slide(*from, to, frames, holdFrames);
}

::testing::AssertionResult TestGame::Slide(glm::vec2 from, glm::vec2 to, int frames, int holdFrames) {
  Engine::InputState& input = Engine::PlayerInput::State();
  input.SetTouch(TapFinger, from);
  running->Step();
  for (int frame = 1; frame <= frames; ++frame) {
    // Equal steps that end exactly on the target: from x 100 to 300 in 4 frames the finger is at
    // 150, 200, 250 and 300. With 0 frames the loop is skipped, so nothing is divided by zero and
    // the finger lifts where it went down.
    input.SetTouch(TapFinger, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    running->Step();
  }
  for (int frame = 0; frame < holdFrames; ++frame) running->Step();
  input.ReleaseTouch(TapFinger);
  running->Step();
  return ::testing::AssertionSuccess();
}

// Without a main camera this gives (0, 0), which a caller can not tell from a real point there.
glm::vec2 TestGame::ScreenPointOf(glm::vec3 world) {
  Engine::Camera* camera = Engine::Camera::Main();
  return camera ? glm::vec2(camera->WorldToScreen(world)) : glm::vec2(0.0f);
}

::testing::AssertionResult TestGame::TapWhenShown(std::string_view name, int frameLimit) {
  auto shown = StepUntil(
      [&] {
        // Looked up again in each frame, since the object may not exist yet or may be replaced
        // while waiting. The scale test waits for an element that grows into view to reach nearly
        // full size.
        auto* object = Engine::FindNamed(name);
        return object && object->IsActive() && object->transform().WorldScale().x > 0.99f;
      },
      frameLimit);
  if (!shown) return ::testing::AssertionFailure() << name << " never showed whole";
  StepSeconds(0.3);
  return Tap(name);
}

::testing::AssertionResult TestGame::StepUntil(const std::function<bool()>& condition, int frameLimit) {
  // The condition is checked before each step and once more after the last, so one that already
  // holds costs no frame, and a limit of 0 still checks once.
  for (int frame = 0; frame < frameLimit; ++frame) {
    if (condition()) return ::testing::AssertionSuccess();
    running->Step();
  }
  if (condition()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the condition still did not hold after " << frameLimit << " frames";
}

// Ends the game without Quit and drops the save writer's pending work, as when a process is
// killed. No game is running afterwards, so one must be launched before the other methods are
// used.
void TestGame::Kill() {
  running->Module<Engine::SaveWriter>().Abandon();
  End();
}

void TestGame::Restart() {
  running->Quit();
  End();
  Launch();
}

void TestGame::End() {
  // Has to be read before the reset, since the clock belongs to the game.
  clockAtEnd = running->Wall().NowUtc();
  running.reset();
}

void TestGame::WaitForSaves() { running->Module<Engine::SaveWriter>().WaitUntilIdle(); }

// Focus goes before the pause, and RegainFocus undoes the two in reverse order.
void TestGame::LoseFocus() {
  running->SetFocus(false);
  running->SetPaused(true);
}

void TestGame::RegainFocus() {
  running->SetPaused(false);
  running->SetFocus(true);
}

}  // namespace Vessik::Testing
