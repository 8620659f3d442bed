#pragma once
// The level controller of the game scene: it starts the current level (the
// fixed level-1 layout, a resumed saved board, or a new board sized by the
// skill rank), hands the chosen boosters to the level once its toys are on
// the board, restarts it and leaves for the main menu.
// - Start: the toy spawner lives in the board scene that loads after the
//   game scene; the first level starts once a spawner has woken in the
//   loaded scenes. Later levels play in the same scenes.
// - LevelStart is raised at the start of every level, before the toys are
//   spawned; OnToysSpawned when the spawner runs the start's completion, which
//   comes once the spawn requests are issued, not once every toy exists.
// - The touch blocker shown at LevelStart is lifted once the boosters are
//   applied: at once without one, after the extra-time animation and then
//   the magnet when chosen.
// - The cleared board is heard whichever of the controller and the toy
//   registry wakes first; it stops the countdown, and the win sequence
//   takes the level from there.
// - A saved board without toys or without a second left is not resumed: a
//   warning, and a new board.
// - An edition outside 0 to 2 throws std::out_of_range (StartTheGame).
#include "board/OutlineHint.h"
#include "board/ToyPool.h"
#include "board/ToySpawner.h"
#include "economy/ClaimStarPopupLogger.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "foundation/LevelTimeLogger.h"
#include "foundation/SaveDataLogger.h"
#include "foundation/Singleton.h"
#include "foundation/UserData.h"
#include "level/LevelProgress.h"
#include "level/LevelTimeManager.h"
#include "level/SkillRank.h"
#include "level/WinSequence.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "ui/Popup.h"

namespace Vessik::Levels {

class GameplayManager : public Core::Singleton<GameplayManager> {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;

  // The current level: the level-1 layout, or SpawnToysAndSetTimer.
  void StartTheGame();
  // A level from 2 on: the saved board resumed, or a new board with its countdown.
  void SpawnToysAndSetTimer();
  // The magnet half of the booster hand-off.
  void StartMagnet();
  // Replay through the booster popup; takes a life, or opens the out-of-lives popup.
  void RestartLevel();
  void RestartGame();
  void LoadMainMenu();
  // The board was cleared: the countdown stops and the win sequence starts.
  void OnToyPoolFinished();

  Engine::Event<> LevelRestart;
  Engine::Event<> OnToysSpawned;
  Engine::Event<> LevelStart;

  Engine::ObjectRef<LevelProgress> levelProgress;        // level 1 is the tutorial
  Engine::ObjectRef<LevelTimeManager> timeManager;       // the countdown, in the same scene
  Engine::ObjectRef<Economy::Resource> stars;            // the level's stars, reset at each start
  Engine::ObjectRef<Economy::Resource> opponentStars;    // reset at each start
  Engine::ObjectRef<Core::UserData> userData;            // the edition
  Engine::ObjectRef<Economy::PowerUp> autoMatcherPowerUp;  // the magnet booster
  Engine::ObjectRef<Economy::PowerUp> extraTime;         // the extra-time booster
  Engine::ObjectRef<Engine::SceneObject> magnet;         // template placed at the origin by StartMagnet
  Engine::ObjectRef<SkillRank> currentSkillRank;         // toy kinds per level
  Engine::ObjectRef<Core::SaveDataLogger> saveDataLogger;  // the saved-board flag
  Engine::ObjectRef<::Vessik::Data::LevelTimeLogger> levelTimeLogger;  // the saved board's seconds left
  Engine::ObjectRef<Ads::ClaimStarPopupLogger> claimStartPopupLogger;  // old or new claim popup
  Engine::ObjectRef<WinSequence> winSequence;            // the win half, in the same scene
  Engine::ObjectRef<Toys::ToySpawner> toySpawner;        // found in the board scene
  Engine::ObjectRef<Tavolin::OutlineHint> outlineHint;   // found in the board scene, when it has one

 private:
  void SetCurrentClaimStarPopup();
  bool FindBoard();
  void HearClearedBoard();
  void ResetStars();
  bool HasPlayableSavedBoard();
  // The spawner's completion of a new (true) or resumed board.
  void BoardSpawned(bool isNewBoard);
  void HideTouchBlocker() const;
  void PlayToySpawnerSound() const;

  Engine::ObjectRef<UI::Popup> _currentClaimStarPopup;  // set when the component starts, for the win
  Engine::ObjectRef<Toys::ToyPool> heardPool;          // the registry whose PoolFinished is heard
  Engine::Connection toysSpawned;                       // StartMagnet, while enabled
  Engine::Connection poolFinished;                      // while enabled
  Engine::Connection sceneLoaded;                       // until the board scene has woken
};

}  // namespace Vessik::Levels
