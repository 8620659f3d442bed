#pragma once
// The context of one run: scenes and their objects, data assets, frame time,
// the wall clock, the random source, tasks, logs, platform modules and the
// registry of manager singletons. Static accessors (Time, Clock, Random, Log,
// a manager's Instance) read through the current game. Ending a game
// destroys everything it made; nothing static survives it.
//
// One frame (Step), in this order:
//   1. Input phase (touches, mouse, keys, pointer events).
//   2. For each 0.02 s of game time that passed (none at time scale 0, or held):
//      OnPhysicsStep, the physics phase, then waits for the next physics step.
//   3. OnStart of new components, then OnFrame, in order of creation.
//   4. Delayed calls and coroutines on game time, then those on real time.
//   5. Tweens phase, then animators phase.
//   6. OnLateFrame.
//   7. Render phase (windowed runs only).
//   8. End of frame: end-of-frame waits, then deferred destroys; then
//      asynchronous scene operations advance.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/AssetDatabase.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Event.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TaskScheduler.h"
#include "platform/engine/TemplateLibrary.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Vessik::Engine {

// The frame phases that platform modules (and animators) hear, by name; each
// phase calls its listeners in the order they subscribed.
struct FramePhases {
  Event<> input;
  Event<> physics;  // once per physics step, after OnPhysicsStep
  Event<> tweens;
  Event<> animators;
  Event<> render;  // windowed runs only
};

struct GameOptions {
  std::filesystem::path dataFolder;  // stored files; made when missing
  std::filesystem::path assetsFolder = VESSIK_ASSETS_DIR;
  std::string edition = "tavolin";  // assets/<edition>/ overrides assets/common/
  std::uint64_t seed = 0;
  bool headless = true;
  // Unset: the system clock. Set: a simulated wall clock from this UTC instant.
  std::optional<DateTime> simulatedClockStart;
  // Off only in tests that do not test crash safety: stored files skip their syncs.
  bool durableWrites = true;
  // Tests and benchmarks: web requests reach only this machine.
  bool loopbackOnly = false;
  // Registers the data asset types the assets folder may hold.
  std::function<void(AssetDatabase&)> registerAssetTypes;
  // Defines the run's named templates, before the assets that name them are read.
  std::function<void(TemplateLibrary&)> defineTemplates;
};

class Game {
 public:
  static constexpr double HeadlessFrameSeconds = 1.0 / 60.0;

  explicit Game(GameOptions options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  static Game& Current();
  static bool HasCurrent() { return current != nullptr; }

  const GameOptions& Options() const { return options; }
  FrameClock& Frame() { return frame; }
  WallClock& Wall() { return wall; }
  RandomSource& Randomness() { return randomness; }
  Logger& Logs() { return logger; }
  TaskScheduler& Tasks() { return tasks; }
  World& Objects() { return world; }
  SceneManager& Scenes() { return *scenes; }
  AssetDatabase& Assets() { return assets; }
  TemplateLibrary& Templates() { return templates; }

  // Defines the templates, then makes, reads and enables every authored
  // asset; once, before the first scene.
  void LoadAssets();
  bool AssetsLoaded() const { return assetsLoaded; }

  // Modules: the platform's own (input, physics, tweens, audio, ...) are made
  // at start-up in a fixed order (platform/PlatformModules.h); others on first
  // use (with a Game& constructor when they have one), or installed. All end
  // after every scene object, in reverse order of creation.
  template <typename T>
  T& Module() {
    if (T* found = FindModule<T>()) return *found;
    if constexpr (std::is_constructible_v<T, Game&>) {
      return InstallModule(std::make_unique<T>(*this));
    } else {
      return InstallModule(std::make_unique<T>());
    }
  }
  template <typename T>
  T* FindModule() const {
    auto it = moduleIndex.find(std::type_index(typeid(T)));
    return it == moduleIndex.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <typename T>
  T& InstallModule(std::unique_ptr<T> module) {
    T& installed = *module;
    moduleIndex[std::type_index(typeid(T))] = module.get();
    modules.push_back(std::shared_ptr<void>(module.release(), [](void* p) { delete static_cast<T*>(p); }));
    return installed;
  }

  // The registered manager of each type (see Singleton).
  std::map<std::type_index, ObjectRef<Component>>& Singletons() { return singletons; }

  FramePhases& Phases() { return phases; }

  void Step();  // one headless frame of 1/60 s
  void Step(double unscaledSeconds);
  void StepFrames(int frames);
  void StepSeconds(double seconds);  // whole headless frames covering `seconds` of real time

  // The app's focus and its going to the background (or a minimised
  // window), heard by the components' hooks. While it lacks focus or is in
  // the background, game time stands still (see FrameClock::held): on a
  // phone no frame runs then, a window goes on drawing. A focus loss, a
  // pause and a quit are durability points: once the hooks have run, they
  // wait (bounded) until every save is on disk (see SaveWriter).
  void SetFocus(bool hasFocus);
  void SetPaused(bool paused);
  void Quit();
  bool IsQuitRequested() const { return quitRequested; }

 private:
  static inline Game* current = nullptr;

  void WaitForSaves();

  GameOptions options;
  Logger logger;
  FrameClock frame;
  WallClock wall;
  RandomSource randomness;
  AssetDatabase assets;
  std::vector<std::shared_ptr<void>> modules;
  std::map<std::type_index, void*> moduleIndex;
  std::map<std::type_index, ObjectRef<Component>> singletons;
  FramePhases phases;
  TaskScheduler tasks;
  World world;
  TemplateLibrary templates{world};
  std::unique_ptr<SceneManager> scenes;
  bool assetsLoaded = false;
  bool quitRequested = false;
  bool hasFocus = true;
  bool inBackground = false;
};

}  // namespace Vessik::Engine
