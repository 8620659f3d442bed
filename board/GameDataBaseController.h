#pragma once
// Saves the level in progress when the application loses focus or quits:
// board, rack, seconds left and the level's stars, when the rack is not full
// (toys on their way into it do not fill it), at least 2 seconds are left
// and toys lie on the board; otherwise it only clears the saved-level flag.
// Without a rack (the pair board) the rack test holds; without the countdown
// or the toy registry nothing is saved.
// While the level controller sets the level up, a board may lack toys or
// kinds: nothing is written then, so an earlier save stays as it was, and the
// save asked for is made once the set-up has ended.
#include "economy/Resource.h"
#include "foundation/LevelTimeLogger.h"
#include "foundation/SaveDataLogger.h"
#include "level/GameplayManager.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Toys {

class GameDataBaseController : public Engine::Component {
 public:
  static constexpr int MinimumSecondsLeft = 2;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnQuitting() override;

  void SaveData();

  Engine::ObjectRef<Core::SaveDataLogger> saveDataLogger;         // authored: the flag
  Engine::ObjectRef<Data::LevelTimeLogger> levelTimeLogger; // authored: the seconds left
  Engine::ObjectRef<Levels::LevelTimeManager> timeManager;  // authored: the countdown
  Engine::ObjectRef<Economy::Resource> stars;               // authored: the level's stars
  Engine::ObjectRef<Levels::GameplayManager> gameplay;      // authored: the level's set-up

 private:
  bool _isSaveWaiting = false;  // asked for during the set-up
  Engine::Connection levelSetUp;
};

}  // namespace Vessik::Toys
