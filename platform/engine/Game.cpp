/*
 * Runs one game from construction to teardown and drives its frames. The constructor publishes the
 * game as current before it makes the scenes and modules, so code they run can already reach it
 * through Current(). Step gives the frame's time to both clocks, then passes control through the
 * phases, the world's hooks and the tasks. Losing focus, pausing and quitting end in the same wait
 * for saves.
 */
#include "platform/engine/Game.h"

#include <cmath>
#include <stdexcept>

#include "platform/PlatformModules.h"
#include "platform/storage/SaveWriter.h"

namespace Vessik::Engine {

Game::Game(GameOptions gameOptions)
    : options(std::move(gameOptions)), wall(options.simulatedClockStart), randomness(options.seed) {
  // Thrown before `current` is touched, so the game already running stays current.
  if (current) throw std::logic_error("a game is already running; end it before starting another");
  current = this;
  scenes = std::make_unique<SceneManager>();
  MakePlatformModules(*this);
  if (!options.dataFolder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    if (error) Log::Error("Can not make the data folder {}: {}", options.dataFolder.string(), error.message());
  }
}

Game::~Game() {
  // Coroutine frames go before the objects their locals may refer to, and
  // again after, for any started by the last OnDestroyed hooks.
  tasks.Clear();
  scenes->UnloadEverything();
  singletons.clear();
  tasks.Clear();
  // Modules go after every object that may use them, newest first.
  while (!modules.empty()) modules.pop_back();
  moduleIndex.clear();
  current = nullptr;
}

Game& Game::Current() {
  if (!current) throw std::logic_error("no game is running");
  return *current;
}

void Game::LoadAssets() {
  if (assetsLoaded) {
    Log::Error("The assets are loaded once per run; this second load is skipped");
    return;
  }
  // Set before the loading starts, so a call made from within a callback is refused too.
  assetsLoaded = true;
  if (options.defineTemplates) options.defineTemplates(templates);
  if (options.registerAssetTypes) options.registerAssetTypes(assets);
  assets.LoadFolder(options.assetsFolder, options.edition);
}

void Game::Step() { Step(HeadlessFrameSeconds); }

void Game::Step(double unscaledSeconds) {
  frame.BeginFrame(unscaledSeconds);
  wall.OnFrame(unscaledSeconds);

  phases.input.Invoke();

  for (int steps = frame.TakePhysicsSteps(); steps > 0; --steps) {
    // The clock moves first, so the hooks, the physics phase and the waiting tasks all see the
    // time at this step's end.
    frame.physicsSeconds += FrameClock::PhysicsStepSeconds;
    frame.inPhysicsStep = true;
    world.RunPhysicsStepHooks();
    phases.physics.Invoke();
    tasks.RunPhysicsStep();
    frame.inPhysicsStep = false;
  }

  world.RunStartAndFrame();
  tasks.RunFrame();
  phases.tweens.Invoke();
  phases.animators.Invoke();
  world.RunLateFrame();
  if (!options.headless) phases.render.Invoke();

  tasks.RunEndOfFrame();
  world.RunDestroys();
  scenes->FreeUnloadedScenes();
  scenes->AdvanceOperations();
}

void Game::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Game::StepSeconds(double seconds) {
  // The small subtraction absorbs rounding in the division: 0.5 s is 30 frames even if the
  // quotient lands just above 30, while 0.51 s (30.6) becomes 31.
  StepFrames(static_cast<int>(std::ceil(seconds / HeadlessFrameSeconds - 1e-9)));
}

void Game::SetFocus(bool focus) {
  hasFocus = focus;
  // Either cause alone holds the time, so regaining focus in the background does not release it.
  frame.held = !hasFocus || inBackground;
  world.BroadcastFocus(focus);
  if (!focus) WaitForSaves();
}

void Game::SetPaused(bool paused) {
  inBackground = paused;
  frame.held = !hasFocus || inBackground;
  world.BroadcastPause(paused);
  if (paused) WaitForSaves();
}

void Game::Quit() {
  if (quitRequested) return;
  // Set before the broadcast, so a hook that calls Quit again returns at once.
  quitRequested = true;
  world.BroadcastQuit();
  WaitForSaves();
}

void Game::WaitForSaves() {
  if (auto* writer = FindModule<SaveWriter>()) writer->WaitUntilWritten();
}

}  // namespace Vessik::Engine
