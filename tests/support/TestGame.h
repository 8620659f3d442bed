#pragma once
// The headless harness: a game on its own data folder, stepped by hand, with
// a simulated wall clock and every log line captured. Restart ends the game
// and starts a new one on the same folder, as a relaunch of the app would.
// A test may start the whole game (startGame) or one scene (StartScene), play
// it with taps on objects by name (Tap) and wait for what a road of play
// leads to (StepUntil).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "platform/engine/Game.h"

namespace Vessik::Testing {

struct TestGameOptions {
  std::string edition = "tavolin";
  std::uint64_t seed = 1;
  // The whole game (assets and first scene), or an empty game to build into.
  bool startGame = false;
  std::filesystem::path assetsFolder = VESSIK_ASSETS_DIR;
  bool durableWrites = false;
  Engine::DateTime clockStart = Engine::DateTime::FromParts(2026, 3, 14, 9, 30, 0, Engine::DateTimeKind::Utc);
  std::function<void(Engine::AssetDatabase&)> registerAssetTypes;  // unset: the game's own
  std::function<void(Engine::TemplateLibrary&)> defineTemplates;   // unset: the game's own
  // Opens the window before the game starts (needs a display; see
  // WindowError). Frames still step a fixed 1/60 s; the sound stays silent
  // and recording.
  bool windowed = false;
};

class TestGame {
 public:
  explicit TestGame(TestGameOptions options = {});
  ~TestGame();
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  Engine::Game& game() { return *running; }
  Engine::CaptureSink& logs() { return *capture; }
  const std::filesystem::path& dataFolder() const { return folder; }

  // Ends the game and starts a new one on the same data folder; the wall
  // clock goes on from where it was.
  void Restart();
  // Ends the game without the quit notification, as a killed app would:
  // saves not yet written are lost (a file being written ends whole).
  void Kill();
  void Launch();
  // Waits until the save writer has written everything handed to it, and
  // logs what it reported; for a test that looks at the disk, or kills the
  // game, right after a save without a durability point.
  void WaitForSaves();

  // Loads the assets (once) and then only the scene `name` of the scene table
  // (the game's own when none is set); woken, not yet stepped. Null, and a
  // test failure, when the table has no such scene.
  Engine::Scene* StartScene(std::string_view name);
  // Taps the active object named `name` with a finger through the pointer
  // router, down in one frame and up in the next: an interface element at its
  // centre, a 3D object where the main camera sees its position. Fails, without
  // touching, when there is no such object or the top hit there is not it or
  // one of its children.
  ::testing::AssertionResult Tap(std::string_view name);
  // Drags a finger from the centre of the interface element `name` by
  // `movement` screen pixels (y up): down in one frame, an equal step in each
  // of `frames` frames, up in the next. Fails, without touching, as Tap does.
  ::testing::AssertionResult DragBy(std::string_view name, glm::vec2 movement, int frames = 10);
  // Drags the active 3D object named `name` with a finger: down where the
  // main camera sees it (failing, untouched, when it is not what the finger
  // touches there), then a straight move over `frames` frames to `to` (screen
  // pixels), one step each, `holdFrames` more at rest there, and up in the
  // frame after.
  ::testing::AssertionResult Drag(std::string_view name, glm::vec2 to, int frames = 20, int holdFrames = 0);
  ::testing::AssertionResult Drag(Engine::SceneObject& object, glm::vec2 to, int frames = 20, int holdFrames = 0);
  // Where the main camera sees a world point, in screen pixels.
  static glm::vec2 ScreenPointOf(glm::vec3 world);
  // Taps `name` once it is active and whole (a popup's opening scale done),
  // waiting at most `frameLimit` frames for it and 0.3 s more for the popup's animation.
  ::testing::AssertionResult TapWhenShown(std::string_view name, int frameLimit = 900);
  // Steps frames until `condition` holds (checked before each), at most `frameLimit`.
  ::testing::AssertionResult StepUntil(const std::function<bool()>& condition, int frameLimit = 600);

  void StepFrames(int frames) { running->StepFrames(frames); }
  void StepSeconds(double seconds) { running->StepSeconds(seconds); }
  void MoveClock(double seconds) { running->Wall().Advance(seconds); }
  void LoseFocus();
  void RegainFocus();

  // Windowed games: why the window did not open (empty when it did).
  const std::string& WindowError() const { return windowError; }
  bool HasWindow() const { return windowError.empty() && options.windowed; }

 private:
  // A finger down at `from`, moved straight to `to` over `frames` frames, held `holdFrames` more, then up.
  ::testing::AssertionResult Slide(glm::vec2 from, glm::vec2 to, int frames, int holdFrames);
  void End();

  TestGameOptions options;
  std::filesystem::path folder;
  std::shared_ptr<Engine::CaptureSink> capture;
  std::unique_ptr<Engine::Game> running;
  Engine::DateTime clockAtEnd;
  std::string windowError;
};

// A fresh, empty folder under the system's temporary folder.
std::filesystem::path MakeTempFolder(const std::string& prefix);

}  // namespace Vessik::Testing
