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
// - The level is being set up from LevelStart until the boosters are applied
//   (the blocker lifted, or the magnet gone) and the spawner has made every
//   toy asked for (a restore completes before its toys exist); LevelSetUp is
//   raised then, at most a frame later. A resumed board's saved-board flag is
//   cleared only then, so the board stays saved while it is laid out again.
// - The cleared board is heard whichever of the controller and the toy
//   registry wakes first; it stops the countdown, and the win half takes
//   the level from there.
// - A saved board without toys or without a second left is not resumed: a
//   warning, and a new board.
// - An edition outside 0 to 2 throws std::out_of_range (StartTheGame,
//   OnToyPoolFinished).
//
// The win half, a chain of callbacks and popup buttons:
//   cleared board -> (Palomir: the mascot's victory) -> stars of the seconds
//   left fly -> payout -> 0.2 s real -> rank, banner off, piggy-bank
//   animation -> (rate-us) -> ShowLevelEndPopups: level + 1 -> claim popup
//   (once the showcase scene has loaded when new toys come) -> unlocked
//   toys, or piggy-bank offer / full chests -> booster popup -> next level.
// A piggy-bank or chest popup that no loaded scene holds is skipped with a
// warning and spends nothing: the piggy level stays unrecorded.
// `_isWaitingForTheAd` guards the video button; `_toysForNextLevel` carries the
// unlock list from ShowLevelEndPopups to the unlocked-toys popup.
#include <cstdint>
#include <functional>
#include <vector>

#include "board/OutlineHint.h"
#include "board/ToyPool.h"
#include "board/ToySpawner.h"
#include "economy/Chest.h"
#include "economy/ClaimStarPopupLogger.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "economy/Revenue.h"
#include "foundation/LevelTimeLogger.h"
#include "foundation/SaveDataLogger.h"
#include "foundation/Singleton.h"
#include "foundation/UserData.h"
#include "level/LevelProgress.h"
#include "level/LevelTimeManager.h"
#include "level/PiggyBankShowedLevels.h"
#include "level/ShowPiggyBankLevelData.h"
#include "level/SkillRank.h"
#include "level/TestCustomGameVariables.h"
#include "level/UnlockToysLevelData.h"
#include "platform/addressing/ModelReference.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "ui/ClaimMultipleStars.h"
#include "ui/ClaimStarMultiplierBarManager.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"
#include "ui/PopupManager.h"

namespace Vessik::Levels {

class GameplayManager : public Core::Singleton<GameplayManager> {
 public:
  static constexpr float RankWaitSeconds = 0.2f;         // real time after the payout
  static constexpr std::int32_t ClaimedStarFlight = 11;  // stars shown for a claimed bonus
  static constexpr std::int32_t PiggyBankOfferMinimum = 500;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  // The popups scene outlives the level: the popups this controller opened,
  // whose actions call it, close with it.
  void OnDestroyed() override;

  // The current level: the level-1 layout, or SpawnToysAndSetTimer.
  void StartTheGame();
  // A level from 2 on: the saved board resumed with its seconds and stars, or
  // a new board with its countdown.
  void SpawnToysAndSetTimer();
  // The magnet half of the booster hand-off.
  void StartMagnet();
  // Replay through the booster popup; takes a life, or opens the out-of-lives popup.
  void RestartLevel();
  void RestartGame();
  void LoadMainMenu();
  // The board was cleared: the countdown stops and the win half starts.
  void OnToyPoolFinished();
  // See above; no board is saved meanwhile.
  bool IsSettingUpTheLevel() const { return _isSettingUp; }

  // The win half.
  void OnLevelFinish();
  void TurnRemainingTimeIntoStars(std::function<void()> onAnimationComplete);
  void ShowPiggyBankPopup();
  void ShowLevelEndPopups();
  void ShowClaimStarsPopup();
  void OnWatchAdButtonClick();
  void OnClaimRewardsButtonClick();
  void ShowUnlockedToysPopup();
  void TriggerPopupAfterClaimStars();
  void ShowLevelClearPopup();

  Engine::Event<> LevelRestart;
  Engine::Event<> OnToysSpawned;
  Engine::Event<> LevelStart;
  Engine::Event<> LevelEnd;
  Engine::Event<> LevelSetUp;
  Engine::Event<> WellDoneCanvasOff;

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
  Engine::ObjectRef<::Vessik::Data::LevelTimeLogger> levelTimeLogger;  // the saved board's seconds left and stars
  Engine::ObjectRef<Ads::ClaimStarPopupLogger> claimStartPopupLogger;  // old or new claim popup
  Engine::ObjectRef<Toys::ToySpawner> toySpawner;        // found in the board scene
  Engine::ObjectRef<Tavolin::OutlineHint> outlineHint;   // found in the board scene, when it has one
  Engine::ObjectRef<UnlockToysLevelData> unlockToysLevelData;  // found in the board scene
  Engine::ObjectRef<Economy::Revenue> revenue;           // the win's gold and piggy-bank payout
  Engine::ObjectRef<Economy::Resource> goldResource;
  Engine::ObjectRef<Economy::Resource> life;
  Engine::ObjectRef<Economy::Chest> piggyBankChest;
  Engine::ObjectRef<Economy::Chest> levelChest;
  Engine::ObjectRef<Economy::Chest> starChest;
  Engine::ObjectRef<ShowPiggyBankLevelData> showPiggyBankLevelData;  // levels that may offer the piggy bank
  Engine::ObjectRef<PiggyBankShowedLevels> piggyBankShowedLevels;    // piggy levels already considered
  Engine::ObjectRef<TestCustomGameVariables> testCustomGameVariables;  // held for the debug tools, not read
  bool openChestLevelEnd = true;  // authored: chests open after the win, not in the menu

 private:
  void SetCurrentClaimStarPopup();
  bool FindBoard();
  void HearClearedBoard();
  void ResetStars();
  bool HasPlayableSavedBoard();
  // The spawner's completion of a new (true) or resumed board.
  void BoardSpawned(bool isNewBoard);
  void BeginSetUp();
  Engine::Coroutine FinishSetUp();
  void HideTouchBlocker();
  void PlayToySpawnerSound() const;
  // The win half's own steps.
  Engine::Coroutine ShowPiggyBankAnimationPopup();
  void AfterClaim();
  void ListenForShowcase();
  bool IsShowcaseLoaded() const;
  std::int32_t NewlyPassedPiggyBankLevel() const;
  static bool IsPopupLoaded(const Engine::ObjectRef<UI::Popup>& key);
  bool OfferPiggyBank(UI::PopupManager& popups);
  std::int32_t SecondsLeft() const { return timeManager ? timeManager->LevelTime() : 0; }
  std::int32_t CurrentLevel() const { return levelProgress ? levelProgress->CurrentLevel() : 1; }

  // The claim popup now shown, with the parts its buttons use.
  struct ClaimPopup {
    Engine::ObjectRef<UI::PopupController> controller;
    Engine::ObjectRef<UI::ClaimMultipleStars> claimMultipleStars;
    Engine::ObjectRef<UI::ClaimStarMultiplierBarManager> bar;
  };

  Engine::ObjectRef<UI::Popup> _currentClaimStarPopup;  // set when the component starts, for the win
  ClaimPopup claim;
  bool _isWaitingForTheAd = false;
  bool _isSettingUp = false;
  bool _areBoostersPending = false;     // until StartMagnet lifts the blocker or places the magnet
  bool _isResumingSavedBoard = false;   // its flag is cleared when the set-up ends
  Engine::ObjectRef<Engine::SceneObject> _placedMagnet;  // the set-up ends once it is gone
  Engine::TaskId _setUpWatch = 0;
  std::vector<Engine::Addressing::ModelReference> _toysForNextLevel;
  Engine::Connection showcaseLoaded;     // until the unlocked-toys popup is confirmed
  Engine::Connection claimShownEnd;      // the next-toy bar fills once the claim popup is shown
  Engine::Connection piggyAnimationDone;  // the piggy-bank animation popup's end
  Engine::ObjectRef<Toys::ToyPool> heardPool;          // the registry whose PoolFinished is heard
  Engine::Connection toysSpawned;                       // StartMagnet, while enabled
  Engine::Connection poolFinished;                      // while enabled
  Engine::Connection sceneLoaded;                       // until the board scene has woken
};

}  // namespace Vessik::Levels
