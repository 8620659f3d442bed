/*
 * Holds the loading scene open for a randomly paced wait, then hands over to the scene loader; no
 * real load state is consulted. Each pass of the coroutine advances the timer, updates the bar and
 * yields to the next frame's end.
 */
#include "level/LoadingSceneController.h"

#include <stdexcept>
#include <string>

#include "level/SceneLoader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace Vessik::LoadingScene {

using Enums::GameType;

namespace {
constexpr const char* CompletedLine = "[LoadingSceneController] Loading progress completed";
}

void LoadingSceneController::OnStart() { StartTask(WaitRemoteDataInitialized()); }

Engine::Coroutine LoadingSceneController::WaitRemoteDataInitialized() {
  GameType gameType = userData->GameType();
  // The result is not used: the call is made for its throw on an unknown edition, before any
  // waiting starts.
  Enums::EditionIndex(gameType);
  if (gameType == GameType::Quorrel) {
    LoadScene();
    co_return;
  }
  while (_timer <= _loadingSceneTimeout) {
    IncreaseTimerRandomly();
    if (gameType == GameType::Tavolin) SetBar(_timer / _loadingSceneTimeout);
    co_await Engine::EndOfFrame{};
  }
  if (gameType == GameType::Tavolin) SetBar(1);
  // The menu's load unloads this scene: nothing of it may be used after.
  LoadScene();
}

// A frame of 0.02 s adds 0.01 to 0.04, so a timeout of 1 takes roughly 0.5 to 2 s of game time.
void LoadingSceneController::IncreaseTimerRandomly() { _timer += Engine::Time::Delta() * Engine::Random::Between(0.5f, 2.0f); }

void LoadingSceneController::SetBar(float value) {
  if (loadingBarController) loadingBarController->SetLoadingBarValue(value);
}

void LoadingSceneController::LoadScene() {
  Engine::Log::Info(CompletedLine);
  auto* loader = Levels::SceneLoader::Instance();
  if (!loader) {
    Engine::Log::Warning("No scene loader is running: the loading scene can not open the main menu");
    return;
  }
  loader->LoadMainMenu(false);
}

}  // namespace Vessik::LoadingScene
