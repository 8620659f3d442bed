/*
 * Runs the end of a won level as a chain in which each step is started by the one before it,
 * through a callback, a coroutine, an event or a popup button. A step that finds no popup manager
 * or flight animation mostly returns early, and the chain then stops there. ShowLevelEndPopups is
 * the turning point: it raises the level, so CurrentLevel gives the finished level before it and
 * the next one after it. The list of new toys stored there decides, once the stars are claimed,
 * which popup follows.
 */
#include "level/WinSequence.h"

#include <algorithm>
#include <stdexcept>

#include "economy/AdsManager.h"
#include "economy/ComboManager.h"
#include "economy/LifeManager.h"
#include "foundation/analytics/EventKeyController.h"
#include "foundation/analytics/EventSender.h"
#include "level/LevelTimeManager.h"
#include "level/SceneLoader.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "ui/PiggyBankAnimation.h"
#include "ui/PiggyBankAnimationController.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"
#include "ui/UIAnimation.h"

namespace Vessik::Levels {

using Enums::GameType;
using UI::PopupManager;
using UI::PopupSortingOrder;

namespace {
constexpr std::int32_t TutorialLevel = 1;
constexpr std::int32_t SecondsPerStar = 10;

void EditionOutOfRange(GameType type) {
  throw std::out_of_range("game type " + std::to_string(static_cast<int>(type)) + " is not an edition");
}
}  // namespace

void WinSequence::OnToyPoolFinished() {
  auto* lives = Economy::LifeManager::Instance();
  if (!lives) return;
  // On level 1 a false result leaves before LevelEnd is raised or any payout begins. The callback
  // passed in is this same method, so running it repeats everything from the top, this check
  // included.
  if (CurrentLevel() == TutorialLevel && !lives->TakeOneLife([this] { OnToyPoolFinished(); })) return;
  LevelEnd.Invoke();
  GameType edition = userData ? userData->GameType() : GameType::Tavolin;
  switch (edition) {
    case GameType::Quorrel:
    case GameType::Tavolin: OnLevelFinish(); break;
    case GameType::Palomir: break;  // the mascot's victory starts it
    default: EditionOutOfRange(edition);
  }
  if (saveDataLogger) saveDataLogger->SetHaveSavedObjectData(false);
  if (auto* events = Analytics::EventKeyController::Instance()) events->SetLevelCompleteEvent(SecondsLeft());
}

void WinSequence::OnLevelFinish() {
  TurnRemainingTimeIntoStars([this] { StartTask(ShowPiggyBankAnimationPopup()); });
}

void WinSequence::TurnRemainingTimeIntoStars(std::function<void()> onAnimationComplete) {
  auto* flights = UI::Animations::UIAnimation::Instance();
  // Without the flight animation neither the payout nor onAnimationComplete runs, since both live
  // in its callback.
  if (!flights) return;
  // Integer division drops the unfinished ten seconds: 47 seconds left give 4 stars and 9 give 0.
  // The callback captures the count, so the payout matches the stars that flew even if the
  // countdown reads differently by then.
  std::int32_t starCount = SecondsLeft() / SecondsPerStar;
  flights->InitClaimStars(
      starCount,
      [this, starCount, onAnimationComplete = std::move(onAnimationComplete)] {
        if (stars) stars->Increase(starCount);
        if (goldResource && revenue) goldResource->Increase(revenue->GoldRevenue());
        if (piggyBankChest && revenue) piggyBankChest->Increase(revenue->PiggyBankRevenue());
        if (onAnimationComplete) onAnimationComplete();
      },
      true);
}

Engine::Coroutine WinSequence::ShowPiggyBankAnimationPopup() {
  co_await Engine::RealSeconds{RankWaitSeconds};
  // The rank needs the level just won, so this has to come before ShowLevelEndPopups raises it.
  // The seconds are read afresh here, after the wait.
  if (increaseRank) increaseRank(SecondsLeft(), CurrentLevel());
  WellDoneCanvasOff.Invoke();
  ShowPiggyBankPopup();
}

void WinSequence::ShowPiggyBankPopup() {
  if (auto* combo = Economy::ComboManager::Instance()) combo->ResetCombo();
  auto* popups = PopupManager::Instance();
  if (!popups) return;
  if (auto* controller = popups->GetPopupController(popups->piggyBankAnimationPopup.Get())) {
    if (auto* handlers = controller->Owner().FindInChildren<UI::PiggyBankAnimationController>()) {
      // Subscribed before the popup is shown, so a request raised while it opens is still heard.
      piggyAnimationDone = handlers->LevelEndPopupsRequested.Subscribe(*this, [this] { ShowLevelEndPopups(); });
    }
  }
  popups->Show(popups->piggyBankAnimationPopup.Get(), {}, {}, PopupSortingOrder::Default);
  if (auto* piggy = UI::PiggyBankAnimation::Instance()) {
    piggy->SetAnimation();
    piggy->SetPiggyBankValueOnAnimation();
  }
}

void WinSequence::ShowLevelEndPopups() {
  // Dropped first, so a repeated request from the animation cannot raise the level a second time.
  piggyAnimationDone.Disconnect();
  // Kept in a member because AfterClaim and ShowUnlockedToysPopup need the list long after this
  // call; without the hook it is empty and the showcase is skipped.
  _toysForNextLevel = toysForNextLevel ? toysForNextLevel() : std::vector<std::string>{};
  if (!_toysForNextLevel.empty()) {
    Engine::Log::Info("ShowLevelEndPopups2");
    if (levelProgress) levelProgress->Increase(1);
    if (auto* loader = SceneLoader::Instance()) loader->LoadToyShowcase();
    ListenForShowcase();
  } else {
    Engine::Log::Info("ShowLevelEndPopups1");
    if (levelProgress) levelProgress->Increase(1);
    ShowClaimStarsPopup();
  }
}

bool WinSequence::IsShowcaseLoaded() const {
  auto* loader = SceneLoader::Instance();
  if (!loader) return false;
  // Palomir has its own showcase scene; the other game types share the Tavolin one.
  const SceneReference& showcase =
      loader->GetGameType() == GameType::Palomir ? loader->toyShowcasePalomir : loader->toyShowcaseTavolin;
  const Engine::Scene* scene = Engine::Game::Current().Scenes().FindByPath(showcase.ScenePath());
  return scene && scene->IsLoaded();
}

void WinSequence::ListenForShowcase() {
  // A showcase already loaded raises no SceneLoaded: the popup opens at once.
  if (IsShowcaseLoaded()) {
    ShowClaimStarsPopup();
    return;
  }
  if (auto* loader = SceneLoader::Instance()) {
    showcaseLoaded = loader->SceneLoaded.Subscribe(*this, [this] {
      // The event carries no scene, so each one is checked against the showcase, and the
      // subscription stays until the showcase itself is loaded.
      if (!IsShowcaseLoaded()) return;
      showcaseLoaded.Disconnect();
      ShowClaimStarsPopup();
    });
  }
}

void WinSequence::ShowClaimStarsPopup() {
  // The level has already been raised, so 2 here means the tutorial was just won. Later wins take
  // no life at this point.
  if (CurrentLevel() == TutorialLevel + 1) {
    if (auto* lives = Economy::LifeManager::Instance()) lives->TakeOneLife();
  }
  auto* popups = PopupManager::Instance();
  if (!popups) return;
  popups->PlayConfetti();
  // Cleared so that no parts of an earlier popup remain when no controller is found; the video
  // button then sees no bar and does nothing.
  claim = {};
  if (auto* controller = popups->GetPopupController(_currentClaimStarPopup.Get())) {
    claim.controller = controller;
    claim.claimMultipleStars = controller->Owner().FindInChildren<UI::ClaimMultipleStars>();
    claim.bar = controller->Owner().FindInChildren<UI::ClaimStarMultiplierBarManager>();
    if (unlockToysLevelData) {
      // Connected before Show below, so the end of the opening cannot be missed. Both ways of
      // claiming disconnect it again.
      claimShownEnd = controller->PopupShownEnd.Subscribe(*this, [this] {
        if (unlockToysLevelData) unlockToysLevelData->OpenToysControl();
      });
    }
  }
  popups->Show(_currentClaimStarPopup.Get(), [this] { OnWatchAdButtonClick(); },
               [this] { OnClaimRewardsButtonClick(); }, PopupSortingOrder::Default);
  Engine::Log::Info("ShowClaimStarsPopup end");
}

void WinSequence::OnWatchAdButtonClick() {
  if (!claim.bar || !claim.bar->IsCollectable() || _isWaitingForTheAd) return;
  auto* ads = Ads::AdsManager::Instance();
  if (!ads) return;
  // Set before the video is requested, so another press does nothing until one of the two
  // callbacks clears it.
  _isWaitingForTheAd = true;
  claim.bar->DisableButtons();
  claim.bar->StopMove();
  if (claim.claimMultipleStars) claim.claimMultipleStars->TriggerLoadingCircle(true);
  ads->ShowVideoAds(
      Enums::RewardedVideoType::level_success_popup_extra_point_rewarded,
      [this] {
        // The resource already holds the level's stars once, so only the extra share is added: 20
        // stars with multiplier 3 gain 20 * (3 - 1) = 40 and end at 60. Without a multiplier
        // component the factor is 1 and nothing is added.
        std::int32_t multiplier = claim.claimMultipleStars ? claim.claimMultipleStars->ClaimMultiplier() : 1;
        // Never below the stars the level had.
        if (stars) stars->Increase(stars->Amount() * std::max(multiplier - 1, 0));
        if (claim.claimMultipleStars) claim.claimMultipleStars->TriggerLoadingCircle(false);
        if (claim.bar) claim.bar->DisableButtons();
        if (auto* flights = UI::Animations::UIAnimation::Instance()) {
          // The flight shows a fixed 11 stars whatever amount was added, and the next step waits
          // for its callback.
          flights->InitClaimStars(ClaimedStarFlight, [this] { AfterClaim(); }, false);
        }
        _isWaitingForTheAd = false;
        Analytics::EventSender::Send("rew_x3_star");
        if (auto* popups = PopupManager::Instance()) popups->Hide(_currentClaimStarPopup.Get());
        claimShownEnd.Disconnect();
      },
      [this] {
        if (claim.claimMultipleStars) claim.claimMultipleStars->TriggerLoadingCircle(false);
        if (claim.bar) claim.bar->StartToMove();
        _isWaitingForTheAd = false;
      });
}

// No stars are added here, because the payout after the flight has already credited them.
void WinSequence::OnClaimRewardsButtonClick() {
  if (auto* popups = PopupManager::Instance()) popups->Hide(_currentClaimStarPopup.Get());
  claimShownEnd.Disconnect();
  AfterClaim();
}

void WinSequence::AfterClaim() {
  if (!_toysForNextLevel.empty()) {
    ShowUnlockedToysPopup();
  } else {
    TriggerPopupAfterClaimStars();
  }
}

void WinSequence::ShowUnlockedToysPopup() {
  LevelTimeManager::PauseGame();
  if (setShowcaseSlots) setShowcaseSlots(_toysForNextLevel);
  auto* popups = PopupManager::Instance();
  if (!popups) return;
  popups->Show(
      popups->unlockedToysPopup.Get(),
      [this] {
        // The manager is fetched again because this runs later, on the button press, when the
        // earlier pointer may no longer hold.
        if (auto* manager = PopupManager::Instance()) manager->Hide(manager->unlockedToysPopup.Get());
        if (auto* loader = SceneLoader::Instance()) loader->UnloadToyShowcase();
        showcaseLoaded.Disconnect();
        LevelTimeManager::UnPauseGame();
        ShowLevelClearPopup();
      },
      {}, PopupSortingOrder::Default);
}

void WinSequence::TriggerPopupAfterClaimStars() {
  LevelTimeManager::UnPauseGame();
  auto* popups = PopupManager::Instance();
  bool starChestFull = starChest && starChest->Amount() >= starChest->Target();
  bool levelChestFull = levelChest && levelChest->Amount() >= levelChest->Target();
  // When chests open in the menu, a full one sends the player there with one life added instead of
  // on to the next level.
  if (!openChestLevelEnd) {
    if (levelChestFull || starChestFull) {
      LevelTimeManager::UnPauseGame();
      if (life) life->Increase(1);
      if (auto* loader = SceneLoader::Instance()) loader->LoadMainMenu(true);
      if (auto* ads = Ads::AdsManager::Instance()) ads->HideBanner();
    } else {
      ShowLevelClearPopup();
    }
    return;
  }
  bool offerAllowed = false;
  std::int32_t level = CurrentLevel();
  std::int32_t passed = 0;
  for (std::int32_t piggyLevel : piggyBankLevels) {
    // Finds the highest listed level strictly below the current one. With 5, 10 and 15 listed,
    // level 11 gives 10; if none has been passed the result stays 0 and no offer is made.
    if (piggyLevel < level) passed = std::max(passed, piggyLevel);
  }
  if (passed > 0 && !piggyBankShowedLevels.contains(passed)) {
    // Recording the level lets it pass this test only once.
    piggyBankShowedLevels.insert(passed);
    offerAllowed = true;
  }
  if (popups) {
    // The offer takes the place of the chest popups; without it, both of those may be shown in the
    // same call.
    if (offerAllowed && piggyBankChest && piggyBankChest->Amount() >= PiggyBankOfferMinimum) {
      popups->Show(popups->piggyBankPopup.Get(), {}, {}, PopupSortingOrder::Default);
    } else {
      if (starChestFull) popups->Show(popups->starChestOpenPopup.Get(), {}, {}, PopupSortingOrder::Default);
      if (levelChestFull) popups->Show(popups->levelChestOpenPopup.Get(), {}, {}, PopupSortingOrder::Default);
    }
  }
  // Called right after the popups above rather than on their closing; it uses BelowDefault where
  // they use Default.
  ShowLevelClearPopup();
}

void WinSequence::ShowLevelClearPopup() {
  LevelTimeManager::PauseGame();
  auto* popups = PopupManager::Instance();
  if (!popups) return;
  popups->Show(
      popups->powerUpChoicePopup.Get(),
      [this] {
        if (saveDataLogger) saveDataLogger->SetHaveSavedObjectData(false);
        if (auto* manager = PopupManager::Instance()) manager->Hide(manager->powerUpChoicePopup.Get());
        LevelTimeManager::UnPauseGame();
        if (auto* ads = Ads::AdsManager::Instance()) ads->ShowInterAd({});
        // The next level starts only from this button, after the popup is hidden and the game
        // unpaused.
        if (spawnToysAndSetTimer) spawnToysAndSetTimer();
      },
      {}, PopupSortingOrder::BelowDefault);
}

}  // namespace Vessik::Levels
