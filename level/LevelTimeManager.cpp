#include "level/LevelTimeManager.h"

#include "platform/engine/Time.h"

namespace Vessik::Levels {

LevelTimeManager::SharedState& LevelTimeManager::Shared() { return Engine::Game::Current().Module<SharedState>(); }

void LevelTimeManager::PauseGame() {
  Engine::Time::SetScale(0);
  SetIsGamePaused(true);
}

void LevelTimeManager::UnPauseGame() {
  Engine::Time::SetScale(1);
  SetIsGamePaused(false);
}

bool LevelTimeManager::IsGamePaused() { return Shared().isGamePaused; }

void LevelTimeManager::SetIsGamePaused(bool paused) {
  Shared().isGamePaused = paused;
  Shared().gamePauseStateChanged.Invoke(paused);
}

Engine::Event<bool>& LevelTimeManager::GamePauseStateChanged() { return Shared().gamePauseStateChanged; }

void LevelTimeManager::OnStart() { SetIsGamePaused(false); }

}  // namespace Vessik::Levels
