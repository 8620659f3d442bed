#pragma once
// The game's one pause switch. Pausing sets the engine's time scale to 0 and
// then IsGamePaused; unpausing sets it back to 1 and clears the flag. Every set
// of the flag raises GamePauseStateChanged, also when it does not change.
// The flag lives in the running game, so a new game starts unpaused.
#include "foundation/Singleton.h"
#include "platform/engine/Event.h"

namespace Vessik::Levels {

class LevelTimeManager : public Core::Singleton<LevelTimeManager> {
 public:
  static void PauseGame();
  static void UnPauseGame();
  static bool IsGamePaused();
  static void SetIsGamePaused(bool paused);
  static Engine::Event<bool>& GamePauseStateChanged();

  void OnStart() override;

  // Seconds left on the countdown.
  int LevelTime() const { return _levelTime; }
  void SetLevelTime(int time) { _levelTime = time; }

 private:
  struct SharedState {
    bool isGamePaused = false;
    Engine::Event<bool> gamePauseStateChanged;
  };
  static SharedState& Shared();

  int _levelTime = 0;
};

}  // namespace Vessik::Levels
