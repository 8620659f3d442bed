#pragma once
// The level controller's win half: from the cleared board to the next level
// or the main menu, as a chain of callbacks and popup buttons.
//
//   cleared board -> (Palomir: the mascot's victory) -> stars of the seconds
//   left fly -> payout -> 0.2 s real -> rank, banner off, piggy-bank
//   animation -> (rate-us) -> ShowLevelEndPopups: level + 1 -> claim popup
//   (after the showcase scene when new toys come) -> unlocked toys, or
//   piggy-bank offer / full chests -> booster popup -> next level.
//
// The level controller calls these operations; the pieces it owns, and those
// of the board and the countdown, come in through the hooks below.
// `_isWaitingForTheAd` guards the video button; `_toysForNextLevel` carries the
// unlock list from ShowLevelEndPopups to the unlocked-toys popup.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "economy/Chest.h"
#include "economy/Resource.h"
#include "economy/Revenue.h"
#include "foundation/SaveDataLogger.h"
#include "foundation/Singleton.h"
#include "foundation/UserData.h"
#include "level/LevelProgress.h"
#include "level/UnlockToysLevelData.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "ui/ClaimMultipleStars.h"
#include "ui/ClaimStarMultiplierBarManager.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"

namespace Vessik::Levels {

class WinSequence : public Core::Singleton<WinSequence> {
 public:
  static constexpr float RankWaitSeconds = 0.2f;     // real time after the payout
  static constexpr std::int32_t ClaimedStarFlight = 11;  // stars shown for a claimed bonus
  static constexpr std::int32_t PiggyBankOfferMinimum = 500;

  void OnToyPoolFinished();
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

  Engine::Event<> LevelEnd;
  Engine::Event<> WellDoneCanvasOff;

  // Hooks to the level controller, the countdown and the board.
  std::function<std::int32_t()> secondsLeft;                                 // the countdown now
  std::function<void(std::int32_t secondsLeft, std::int32_t level)> increaseRank;  // the skill rank
  std::function<std::vector<std::string>()> toysForNextLevel;               // kinds the next level unlocks
  std::function<void(const std::vector<std::string>&)> setShowcaseSlots;    // the showcase's models
  std::function<void()> spawnToysAndSetTimer;                               // starts the next level

  Engine::ObjectRef<Economy::Revenue> revenue;
  Engine::ObjectRef<Economy::Resource> stars;         // the level's stars
  Engine::ObjectRef<Economy::Resource> goldResource;
  Engine::ObjectRef<Economy::Resource> life;
  Engine::ObjectRef<Economy::Chest> piggyBankChest;
  Engine::ObjectRef<Economy::Chest> levelChest;
  Engine::ObjectRef<Economy::Chest> starChest;
  Engine::ObjectRef<LevelProgress> levelProgress;
  Engine::ObjectRef<Core::SaveDataLogger> saveDataLogger;
  Engine::ObjectRef<Core::UserData> userData;
  Engine::ObjectRef<UnlockToysLevelData> unlockToysLevelData;
  Engine::ObjectRef<UI::Popup> _currentClaimStarPopup;
  std::vector<std::int32_t> piggyBankLevels;         // authored: levels that may offer the piggy bank
  std::set<std::int32_t> piggyBankShowedLevels;      // piggy levels already offered
  bool openChestLevelEnd = true;                     // authored: chests open here, not in the menu

 private:
  struct ClaimPopup {
    Engine::ObjectRef<UI::PopupController> controller;
    Engine::ObjectRef<UI::ClaimMultipleStars> claimMultipleStars;
    Engine::ObjectRef<UI::ClaimStarMultiplierBarManager> bar;
  };

  Engine::Coroutine ShowPiggyBankAnimationPopup();
  void AfterClaim();
  void ListenForShowcase();
  bool IsShowcaseLoaded() const;
  std::int32_t SecondsLeft() const { return secondsLeft ? secondsLeft() : 0; }
  std::int32_t CurrentLevel() const { return levelProgress ? levelProgress->CurrentLevel() : 1; }

  ClaimPopup claim;
  bool _isWaitingForTheAd = false;
  std::vector<std::string> _toysForNextLevel;
  Engine::Connection showcaseLoaded;   // until the unlocked-toys popup is confirmed
  Engine::Connection claimShownEnd;    // the next-toy bar fills once the claim popup is shown
  Engine::Connection piggyAnimationDone;
};

}  // namespace Vessik::Levels
