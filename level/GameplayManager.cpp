/*
 * Takes a level from its start through the win to the next start, as a loop of callbacks. A start
 * opens the set-up, raises LevelStart and gives the spawner a completion; that completion raises
 * OnToysSpawned, which reaches StartMagnet, while the FinishSetUp task polls until boosters and
 * spawning are done. A cleared board enters at OnToyPoolFinished, and each later step is reached
 * from an animation, event, scene load or popup button, until the booster popup's confirm calls
 * SpawnToysAndSetTimer again. The steps share the level number, which goes up halfway through the
 * win, the seconds left, the saved-board flag and the list of toys for the next level, so their
 * order matters.
 */
#include "level/GameplayManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "board/ToyAudioController.h"
#include "economy/AdsManager.h"
#include "economy/ComboManager.h"
#include "economy/LifeManager.h"
#include "foundation/analytics/EventKeyController.h"
#include "foundation/analytics/EventSender.h"
#include "level/SceneLoader.h"
#include "level/ShowcaseController.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneSearch.h"
#include "ui/PiggyBankAnimation.h"
#include "ui/PiggyBankAnimationController.h"
#include "ui/PiggyBankManager.h"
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

// Both edition switches end here by default. In StartTheGame this also guarantees that the layout
// pointer is set by the time it is called.
[[noreturn]] void EditionOutOfRange(GameType type) {
  throw std::out_of_range("game type " + std::to_string(static_cast<int>(type)) + " is not an edition");
}
}  // namespace

// The controller listens to its own OnToysSpawned, so raising that event from a spawn completion
// is what starts the booster hand-off. The toy registry may not exist yet, in which case
// HearClearedBoard does nothing and a level start repeats it.
void GameplayManager::OnEnabled() {
  toysSpawned = OnToysSpawned.Subscribe(*this, [this] { StartMagnet(); });
  HearClearedBoard();
}

void GameplayManager::OnDisabled() {
  toysSpawned.Disconnect();
  poolFinished.Disconnect();
  // Without this reset, enabling the controller again would find the same registry in heardPool,
  // return early and leave the cleared board unheard.
  heardPool.Reset();
}

void GameplayManager::OnDestroyed() {
  auto* popups = UI::PopupManager::Instance();
  if (!popups) return;
  // A popup without a controller is skipped, and so is one that is not showing.
  for (const UI::Popup* popup :
       {_currentClaimStarPopup.Get(), popups->powerUpChoicePopup.Get(), popups->unlockedToysPopup.Get(),
        popups->piggyBankAnimationPopup.Get(), popups->piggyBankPopup.Get(), popups->starChestOpenPopup.Get(),
        popups->levelChestOpenPopup.Get()}) {
    auto* controller = popups->GetPopupController(popup);
    if (controller && controller->IsShown()) controller->Hide(false);
  }
}

void GameplayManager::OnStart() {
  SetCurrentClaimStarPopup();
  if (FindBoard()) {
    StartTheGame();
    return;
  }
  // A scene counts as loaded once its objects have woken.
  sceneLoaded = Engine::Game::Current().Scenes().loaded.Subscribe(*this, [this](Engine::Scene&, bool) {
    // Loads of scenes that bring no spawner leave the subscription in place. It is dropped before
    // the level starts, so that later loads, such as the toy showcase, do not start the level a
    // second time.
    if (!FindBoard()) return;
    sceneLoaded.Disconnect();
    StartTheGame();
  });
}

void GameplayManager::SetCurrentClaimStarPopup() {
  auto* popups = UI::PopupManager::Instance();
  if (!popups) return;
  // Without a logger the new claim popup is used.
  bool old = claimStartPopupLogger && claimStartPopupLogger->IsOldClaimStarPopup();
  _currentClaimStarPopup = old ? popups->oldClaimStarPopup : popups->claimStarPopup;
}

// References that are already set are kept. The hint and the unlock data are looked for only once
// a spawner is there, and neither affects the result: the spawner alone decides whether the board
// counts as found.
bool GameplayManager::FindBoard() {
  if (!toySpawner) toySpawner = Engine::FindOfType<Toys::ToySpawner>();
  if (toySpawner && !outlineHint) outlineHint = Engine::FindOfType<Tavolin::OutlineHint>();
  if (toySpawner && !unlockToysLevelData) unlockToysLevelData = Engine::FindOfType<UnlockToysLevelData>();
  return static_cast<bool>(toySpawner);
}

// The registry may wake after the controller: every level start tries again.
void GameplayManager::HearClearedBoard() {
  Toys::ToyPool* pool = Toys::ToyPool::Instance();
  // This makes repeated calls harmless: a registry already heard is not subscribed twice, which
  // would run the win twice for one board. A different instance is subscribed anew.
  if (!pool || heardPool.Get() == pool) return;
  heardPool = pool;
  poolFinished = pool->PoolFinished.Subscribe(*this, [this] { OnToyPoolFinished(); });
}

void GameplayManager::OnToyPoolFinished() {
  // The countdown stops first because the seconds left are read several times afterwards: for the
  // complete event, the star count and the rank.
  if (timeManager) timeManager->StopCountdown();
  auto* lives = Economy::LifeManager::Instance();
  if (!lives) return;
  // Only level 1 takes a life here; on other levels TakeOneLife is not called. When it returns
  // false the method leaves before LevelEnd is raised, and the callback runs the whole method
  // again.
  if (CurrentLevel() == TutorialLevel && !lives->TakeOneLife([this] { OnToyPoolFinished(); })) return;
  LevelEnd.Invoke();
  GameType edition = userData ? userData->GameType() : GameType::Tavolin;
  switch (edition) {
    case GameType::Quorrel:
    case GameType::Tavolin: OnLevelFinish(); break;
    case GameType::Palomir: break;  // the mascot's victory starts it
    default: EditionOutOfRange(edition);
  }
  // The board is finished, so the next start must not try to resume it.
  if (saveDataLogger) saveDataLogger->SetHaveSavedObjectData(false);
  if (auto* events = Analytics::EventKeyController::Instance()) events->SetLevelCompleteEvent(SecondsLeft());
}

void GameplayManager::ResetStars() {
  if (stars) stars->ResetValue();
  if (opponentStars) opponentStars->ResetValue();
}

// Level 1 is laid out here with a fixed layout; any other level, or a missing levelProgress, goes
// to SpawnToysAndSetTimer.
void GameplayManager::StartTheGame() {
  HearClearedBoard();
  if (!levelProgress || levelProgress->CurrentLevel() != 1) {
    Engine::Log::Info("<color=yellow>Spawning progressive mode toys</color>");
    SpawnToysAndSetTimer();  // resets the stars itself
    return;
  }
  ResetStars();
  BeginSetUp();
  LevelStart.Invoke();
  GameType edition = userData ? userData->GameType() : GameType::Tavolin;
  // The switch only picks the method, so all three editions share one call and one completion
  // below. That completion raises OnToysSpawned directly instead of going through BoardSpawned.
  void (Toys::ToySpawner::*layout)(Toys::ToySpawner::Action) = nullptr;
  switch (edition) {
    case GameType::Quorrel: layout = &Toys::ToySpawner::StartTutorial; break;
    case GameType::Tavolin: layout = &Toys::ToySpawner::StartTutorialTavolin; break;
    case GameType::Palomir: layout = &Toys::ToySpawner::StartTutorialPalomir; break;
    default: EditionOutOfRange(edition);
  }
  if (toySpawner) {
    (toySpawner.Get()->*layout)([this] { OnToysSpawned.Invoke(); });
  } else {
    Engine::Log::Warning("GameplayManager: no toy spawner is loaded; level 1 can not be laid out");
  }
  PlayToySpawnerSound();
}

void GameplayManager::SpawnToysAndSetTimer() {
  HearClearedBoard();
  // The set-up is opened before LevelStart is raised, so a listener that asks IsSettingUpTheLevel
  // already gets true.
  BeginSetUp();
  LevelStart.Invoke();
  PlayToySpawnerSound();
  // The reset has to come before the saved-board branch, which writes the saved stars; afterwards
  // it would wipe them.
  ResetStars();
  if (auto* events = Analytics::EventKeyController::Instance()) events->SetLevelStartEvent();
  std::int32_t level = levelProgress ? levelProgress->CurrentLevel() : 1;
  int toyCount = currentSkillRank ? currentSkillRank->GetLevelToyCount(level) : 0;
  Engine::Log::Info("Spawning {0} toys...", toyCount);
  // The spawner is tested first because HasPlayableSavedBoard uses it without a check of its own.
  if (!toySpawner) {
    Engine::Log::Warning("GameplayManager: no toy spawner is loaded; the level has no toys");
  } else if (HasPlayableSavedBoard()) {
    // levelTimeLogger needs no check here: the saved board counts as playable only when the logger
    // exists and holds at least one second.
    if (timeManager) timeManager->SetLevelTime(levelTimeLogger->Time());
    if (stars) stars->SetAmount(levelTimeLogger->Stars());
    toySpawner->SpawnSavedObjects([this] { BoardSpawned(false); });
    // BeginSetUp cleared this mark, so it must be set after that call. FinishSetUp reads it to
    // decide whether to drop the saved-board flag.
    _isResumingSavedBoard = true;
  } else {
    if (timeManager) timeManager->ResetTimer();
    toySpawner->SpawnToys(toyCount, [this] { BoardSpawned(true); });
  }
  if (auto* ads = Ads::AdsManager::Instance()) ads->ShowBanner();
}

// A saved board without toys could never be cleared, one without a second
// left would time out at once: the flag is dropped and a new board laid out.
bool GameplayManager::HasPlayableSavedBoard() {
  if (!saveDataLogger || !saveDataLogger->HaveSavedObjectData()) return false;
  // Toys on the board or toys in the slots are enough. Two toys in the slots, an empty board and
  // 30 s left is resumed; the same toys with 0 s left is not.
  bool toys = (toySpawner->toyDataLogger && !toySpawner->toyDataLogger->ToyDatas().empty()) ||
              (toySpawner->toyDataInSlotLogger && !toySpawner->toyDataInSlotLogger->ToyDatas().empty());
  bool seconds = levelTimeLogger && levelTimeLogger->Time() >= 1;
  if (toys && seconds) return true;
  Engine::Log::Warning("GameplayManager: the saved board has {} and {} s left; a new board is laid out instead",
                       toys ? "toys" : "no toys", levelTimeLogger ? levelTimeLogger->Time() : 0);
  saveDataLogger->SetHaveSavedObjectData(false);
  return false;
}

void GameplayManager::BoardSpawned(bool isNewBoard) {
  // This runs StartMagnet first. With extra time in use StartMagnet returns at once, and the
  // branch below starts the extra time, after which StartMagnet is called again.
  OnToysSpawned.Invoke();
  if (extraTime && extraTime->IsInUse()) {
    // Only a new board makes this call; a resumed one skips it.
    if (isNewBoard) extraTime->SetPowerUpCountDecrease(false);
    if (timeManager) timeManager->IsExtraTimePowerUpUsed();
  } else if (!autoMatcherPowerUp || !autoMatcherPowerUp->IsInUse()) {
    HideTouchBlocker();
  }
}

void GameplayManager::BeginSetUp() {
  // All three marks are set anew for each start, so nothing carries over from a start that was cut
  // short.
  _isSettingUp = true;
  _areBoostersPending = true;
  _isResumingSavedBoard = false;
  // A restart during the set-up would otherwise leave two watches running, and LevelSetUp could be
  // raised twice for one level.
  StopTask(_setUpWatch);
  _setUpWatch = StartTask(FinishSetUp());
}

Engine::Coroutine GameplayManager::FinishSetUp() {
  // All three conditions must hold in the same check. The pending mark covers the time before the
  // boosters are handled, the magnet reference the time while a placed magnet exists, and
  // IsSpawning the toys still being made.
  co_await Engine::Until{[this] {
    return !_areBoostersPending && !_placedMagnet && !(toySpawner && toySpawner->IsSpawning());
  }};
  // The mark is lowered and the saved flag settled before LevelSetUp is raised, so listeners see a
  // finished set-up.
  _isSettingUp = false;
  // The exchange reads and clears the mark in one step. After a new board the saved-board flag is
  // left as it is.
  if (std::exchange(_isResumingSavedBoard, false) && saveDataLogger) saveDataLogger->SetHaveSavedObjectData(false);
  LevelSetUp.Invoke();
}

void GameplayManager::StartMagnet() {
  if (extraTime && extraTime->IsInUse()) return;  // the extra-time animation calls again when it ends
  // The early return above leaves this mark true, so the watch keeps waiting through the
  // extra-time animation. From here to the placing of the magnet nothing suspends, so the watch
  // cannot slip in between and end the set-up too soon.
  _areBoostersPending = false;
  if (!autoMatcherPowerUp || !autoMatcherPowerUp->IsInUse()) {
    HideTouchBlocker();
    return;
  }
  autoMatcherPowerUp->SetPowerUpCountDecrease(false);
  if (!magnet) {
    Engine::Log::Warning("GameplayManager: the magnet booster has no magnet to place; the board is released without it");
    HideTouchBlocker();
    return;
  }
  // The blocker is not lifted on this path. Keeping the reference is what holds the set-up open
  // until the magnet is gone.
  _placedMagnet = &Engine::Instantiate(*magnet, glm::vec3(0), glm::quat(1, 0, 0, 0));
}

// This also ends the booster wait, so a path that releases the board need not clear the mark
// itself.
void GameplayManager::HideTouchBlocker() {
  _areBoostersPending = false;
  if (auto* popups = UI::PopupManager::Instance()) popups->Hide(popups->disableTouchPanel.Get());
}

void GameplayManager::PlayToySpawnerSound() const {
  if (auto* sounds = Audio::ToyAudioController::Instance()) sounds->PlayToySpawnerSound();
}

void GameplayManager::RestartLevel() {
  // When no life could be taken, the first callback tries the restart again and the second leaves
  // for the menu. Without a life manager the restart goes ahead and costs nothing.
  if (auto* lives = Economy::LifeManager::Instance();
      lives && !lives->TakeOneLife([this] { RestartLevel(); }, [this] { LoadMainMenu(); })) {
    return;
  }
  LevelTimeManager::PauseGame();
  auto* popups = UI::PopupManager::Instance();
  if (!popups) return;
  popups->Show(
      popups->powerUpChoicePopup.Get(),
      [this] {
        // The popup manager is looked up when the button is pressed rather than captured when the
        // popup opens.
        if (auto* shown = UI::PopupManager::Instance()) shown->Hide(shown->powerUpChoicePopup.Get());
        RestartGame();
      },
      nullptr, UI::PopupSortingOrder::Default);
}

void GameplayManager::RestartGame() {
  if (auto* pool = Toys::ToyPool::Instance()) pool->RestartLevel();
  if (auto* combo = Economy::ComboManager::Instance()) combo->ResetCombo();
  LevelRestart.Invoke();
  // This must come before StartTheGame, which would otherwise resume the saved board instead of
  // laying out a new one.
  if (saveDataLogger) saveDataLogger->SetHaveSavedObjectData(false);
  StartTheGame();
  if (outlineHint) outlineHint->Stop(nullptr);
  if (auto* events = Analytics::EventKeyController::Instance()) events->SetLevelRestartEvent();
  // The game was paused in RestartLevel and runs again only once the new start has been issued.
  LevelTimeManager::UnPauseGame();
}

void GameplayManager::LoadMainMenu() {
  // Leaving for the menu gives up the saved board, so it is not resumed later.
  if (saveDataLogger) saveDataLogger->SetHaveSavedObjectData(false);
  LevelTimeManager::UnPauseGame();
  if (auto* loader = SceneLoader::Instance()) loader->LoadMainMenu(true);
  if (auto* ads = Ads::AdsManager::Instance()) ads->HideBanner();
}

// ---- the win half ----

void GameplayManager::OnLevelFinish() {
  TurnRemainingTimeIntoStars([this] { StartTask(ShowPiggyBankAnimationPopup()); });
}

void GameplayManager::TurnRemainingTimeIntoStars(std::function<void()> onAnimationComplete) {
  auto* flights = UI::Animations::UIAnimation::Instance();
  if (!flights) return;
  // Whole tens only: 47 s give 4 stars, 9 s give none. The count is captured by value, so the
  // stars added on landing match the ones that flew.
  std::int32_t starCount = SecondsLeft() / SecondsPerStar;
  flights->InitClaimStars(
      starCount,
      [this, starCount, onAnimationComplete = std::move(onAnimationComplete)] {
        if (stars) stars->Increase(starCount);
        if (goldResource && revenue) goldResource->Increase(revenue->GoldRevenue());
        if (piggyBankChest && revenue) piggyBankChest->Increase(revenue->PiggyBankRevenue());
        // The next step runs last, when stars, gold and piggy bank have been paid.
        if (onAnimationComplete) onAnimationComplete();
      },
      true);
}

Engine::Coroutine GameplayManager::ShowPiggyBankAnimationPopup() {
  co_await Engine::RealSeconds{RankWaitSeconds};
  // The rank must be raised before ShowLevelEndPopups increases the level, because it is given the
  // number of the level just won.
  if (currentSkillRank) currentSkillRank->IncreaseRank(SecondsLeft(), CurrentLevel());
  WellDoneCanvasOff.Invoke();
  ShowPiggyBankPopup();
}

void GameplayManager::ShowPiggyBankPopup() {
  if (auto* combo = Economy::ComboManager::Instance()) combo->ResetCombo();
  auto* popups = PopupManager::Instance();
  if (!popups) return;
  if (auto* controller = popups->GetPopupController(popups->piggyBankAnimationPopup.Get())) {
    // The end of the animation is subscribed before the popup is shown, so a signal sent during
    // opening is not missed.
    if (auto* handlers = controller->Owner().FindInChildren<UI::PiggyBankAnimationController>()) {
      piggyAnimationDone = handlers->LevelEndPopupsRequested.Subscribe(*this, [this] { ShowLevelEndPopups(); });
    }
  }
  popups->Show(popups->piggyBankAnimationPopup.Get(), {}, {}, PopupSortingOrder::Default);
  if (auto* piggy = UI::PiggyBankAnimation::Instance()) {
    piggy->SetAnimation();
    piggy->SetPiggyBankValueOnAnimation();
  }
}

void GameplayManager::ShowLevelEndPopups() {
  // Dropping the connection first means a repeated signal cannot raise the level twice.
  piggyAnimationDone.Disconnect();
  // The list is taken before the level goes up and replaces the one from the previous win. It then
  // decides two things: whether to wait for the showcase now, and which popup follows the claim.
  _toysForNextLevel = toySpawner ? toySpawner->GetToysForNextLevel() : std::vector<Engine::Addressing::ModelReference>{};
  // Quorrel has no showcase scene to present new kinds in: its win never waits for one.
  if (userData && userData->GameType() == GameType::Quorrel) _toysForNextLevel.clear();
  if (!_toysForNextLevel.empty()) {
    Engine::Log::Info("ShowLevelEndPopups2");
    // From here on CurrentLevel gives the next level, and the later steps count on that.
    if (levelProgress) levelProgress->Increase(1);
    if (auto* loader = SceneLoader::Instance()) loader->LoadToyShowcase();
    ListenForShowcase();
  } else {
    Engine::Log::Info("ShowLevelEndPopups1");
    if (levelProgress) levelProgress->Increase(1);
    ShowClaimStarsPopup();
  }
}

bool GameplayManager::IsShowcaseLoaded() const {
  auto* loader = SceneLoader::Instance();
  if (!loader) return false;
  const SceneReference& showcase =
      loader->GetGameType() == GameType::Palomir ? loader->toyShowcasePalomir : loader->toyShowcaseTavolin;
  const Engine::Scene* scene = Engine::Game::Current().Scenes().FindByPath(showcase.ScenePath());
  return scene && scene->IsLoaded();
}

// A showcase already loaded raises no SceneLoaded: the popup opens at once.
// Other scenes' loads meanwhile do not open it.
void GameplayManager::ListenForShowcase() {
  if (IsShowcaseLoaded()) {
    ShowClaimStarsPopup();
    return;
  }
  if (auto* loader = SceneLoader::Instance()) {
    showcaseLoaded = loader->SceneLoaded.Subscribe(*this, [this] {
      if (!IsShowcaseLoaded()) return;
      showcaseLoaded.Disconnect();
      ShowClaimStarsPopup();
    });
  }
}

void GameplayManager::ShowClaimStarsPopup() {
  // The level has already been raised, so a 2 here means that level 1 was just won.
  if (CurrentLevel() == TutorialLevel + 1) {
    if (auto* lives = Economy::LifeManager::Instance()) lives->TakeOneLife();
  }
  auto* popups = PopupManager::Instance();
  if (!popups) return;
  popups->PlayConfetti();
  // Parts of the previous claim popup are dropped, so the buttons cannot act on them if this popup
  // has no controller.
  claim = {};
  if (auto* controller = popups->GetPopupController(_currentClaimStarPopup.Get())) {
    claim.controller = controller;
    claim.claimMultipleStars = controller->Owner().FindInChildren<UI::ClaimMultipleStars>();
    claim.bar = controller->Owner().FindInChildren<UI::ClaimStarMultiplierBarManager>();
    if (unlockToysLevelData) {
      claimShownEnd = controller->PopupShownEnd.Subscribe(*this, [this] {
        // The reference is tested again because the event comes later, when the object may be
        // gone.
        if (unlockToysLevelData) unlockToysLevelData->OpenToysControl();
      });
    }
  }
  popups->Show(_currentClaimStarPopup.Get(), [this] { OnWatchAdButtonClick(); },
               [this] { OnClaimRewardsButtonClick(); }, PopupSortingOrder::Default);
  Engine::Log::Info("ShowClaimStarsPopup end");
}

void GameplayManager::OnWatchAdButtonClick() {
  // A press is ignored without a bar, while the bar is not collectable, or while an earlier video
  // request is still open.
  if (!claim.bar || !claim.bar->IsCollectable() || _isWaitingForTheAd) return;
  auto* ads = Ads::AdsManager::Instance();
  if (!ads) return;
  // The mark is set before the ad is requested, so a callback that runs inside the call can clear
  // it for good.
  _isWaitingForTheAd = true;
  claim.bar->DisableButtons();
  claim.bar->StopMove();
  if (claim.claimMultipleStars) claim.claimMultipleStars->TriggerLoadingCircle(true);
  ads->ShowVideoAds(
      Enums::RewardedVideoType::level_success_popup_extra_point_rewarded,
      [this] {
        // The level's own stars are already counted, so only the extra share is added: 12 stars at
        // multiplier 3 gain 12 * 2 and become 36. A multiplier of 0 or 1, or a missing part, adds
        // nothing.
        std::int32_t multiplier = claim.claimMultipleStars ? claim.claimMultipleStars->ClaimMultiplier() : 1;
        // Never below the stars the level had.
        if (stars) stars->Increase(stars->Amount() * std::max(multiplier - 1, 0));
        if (claim.claimMultipleStars) claim.claimMultipleStars->TriggerLoadingCircle(false);
        if (claim.bar) claim.bar->DisableButtons();
        if (auto* flights = UI::Animations::UIAnimation::Instance()) {
          // The flight shows a fixed number of stars, whatever was added. The win goes on when it
          // ends, while the popup is hidden below without waiting.
          flights->InitClaimStars(ClaimedStarFlight, [this] { AfterClaim(); }, false);
        }
        _isWaitingForTheAd = false;
        Analytics::EventSender::Send("rew_x3_star");
        if (auto* shown = PopupManager::Instance()) shown->Hide(_currentClaimStarPopup.Get());
        claimShownEnd.Disconnect();
      },
      [this] {
        // The failure path adds no stars and keeps the popup open. The bar moves again and the
        // mark is cleared, so the video can be requested once more.
        if (claim.claimMultipleStars) claim.claimMultipleStars->TriggerLoadingCircle(false);
        if (claim.bar) claim.bar->StartToMove();
        _isWaitingForTheAd = false;
      });
}

// The plain claim adds no stars and plays no flight, so the next step follows at once.
void GameplayManager::OnClaimRewardsButtonClick() {
  if (auto* popups = PopupManager::Instance()) popups->Hide(_currentClaimStarPopup.Get());
  claimShownEnd.Disconnect();
  AfterClaim();
}

void GameplayManager::AfterClaim() {
  if (!_toysForNextLevel.empty()) {
    ShowUnlockedToysPopup();
  } else {
    TriggerPopupAfterClaimStars();
  }
}

void GameplayManager::ShowUnlockedToysPopup() {
  LevelTimeManager::PauseGame();
  // The showcase gets its toys before the popup opens.
  if (auto* showcase = ShowcaseController::Instance()) showcase->SetSlots(_toysForNextLevel);
  auto* popups = PopupManager::Instance();
  if (!popups) return;
  popups->Show(
      popups->unlockedToysPopup.Get(),
      [this] {
        if (auto* shown = PopupManager::Instance()) shown->Hide(shown->unlockedToysPopup.Get());
        if (auto* loader = SceneLoader::Instance()) loader->UnloadToyShowcase();
        showcaseLoaded.Disconnect();
        LevelTimeManager::UnPauseGame();
        // After new toys the road leads straight to the booster popup. The piggy-bank offer and
        // the chests are not looked at on this win, and a passed piggy level stays unrecorded.
        ShowLevelClearPopup();
      },
      {}, PopupSortingOrder::Default);
}

// The highest piggy-bank level below the current one, when it has not
// offered the piggy bank yet; 0 otherwise.
std::int32_t GameplayManager::NewlyPassedPiggyBankLevel() const {
  if (!showPiggyBankLevelData || !piggyBankShowedLevels) return 0;
  // The level has been raised, so a piggy level counts once it has been won. With piggy levels 5,
  // 10 and 15 and current level 11 the result is 10, or 0 if 10 is already recorded; 5 is then not
  // tried instead. The order of the list does not matter.
  std::int32_t level = CurrentLevel();
  std::int32_t passed = 0;
  for (const auto& piggy : showPiggyBankLevelData->PiggyBankLevelDatas()) {
    if (piggy.level < level) passed = std::max(passed, piggy.level);
  }
  return passed > 0 && !piggyBankShowedLevels->IsLevelAlreadySaved(passed) ? passed : 0;
}

// A popup the loaded scenes do not hold would open nothing: what it offers
// is kept for a later win, and the road goes on to the booster popup.
bool GameplayManager::IsPopupLoaded(const Engine::ObjectRef<UI::Popup>& key) {
  auto* popups = PopupManager::Instance();
  if (popups && popups->GetPopupController(key.Get())) return true;
  Engine::Log::Warning("GameplayManager: no {} is loaded; the level end goes on without it",
                       key ? key->Name() : std::string("popup"));
  return false;
}

// A newly passed piggy level is spent whether or not the bank holds enough
// for the offer; true when the offer opened.
bool GameplayManager::OfferPiggyBank(PopupManager& popups) {
  std::int32_t piggyLevel = NewlyPassedPiggyBankLevel();
  // The popup is checked before the level is recorded, so a missing popup uses nothing up. The
  // check also allows the controller to be used below without another test.
  if (piggyLevel <= 0 || !IsPopupLoaded(popups.piggyBankPopup)) return false;
  piggyBankShowedLevels->AddShowLevel(piggyLevel);
  // With 499 in the bank the level is recorded but no offer opens; with 500 it does.
  if (!piggyBankChest || piggyBankChest->Amount() < PiggyBankOfferMinimum) return false;
  auto* offer = popups.GetPopupController(popups.piggyBankPopup.Get())->Owner().Get<UI::PiggyBankManager>();
  if (offer) {
    offer->Show();  // fills the offer with the bank's gold as it opens it
  } else {
    popups.Show(popups.piggyBankPopup.Get(), {}, {}, PopupSortingOrder::Default);
  }
  return true;
}

void GameplayManager::TriggerPopupAfterClaimStars() {
  LevelTimeManager::UnPauseGame();
  // A chest is full from its target upwards; a missing chest counts as not full.
  bool starChestFull = starChest && starChest->Amount() >= starChest->Target();
  bool levelChestFull = levelChest && levelChest->Amount() >= levelChest->Target();
  // With chests kept for the menu, a full one adds a life and loads the menu in place of the
  // booster popup.
  if (!openChestLevelEnd) {
    if (levelChestFull || starChestFull) {
      if (life) life->Increase(1);
      if (auto* loader = SceneLoader::Instance()) loader->LoadMainMenu(true);
      if (auto* ads = Ads::AdsManager::Instance()) ads->HideBanner();
    } else {
      ShowLevelClearPopup();
    }
    return;
  }
  // An opened piggy-bank offer suppresses the chest popups for this win. The chest amounts are not
  // touched here, so a full chest is still full at a later check.
  if (auto* popups = PopupManager::Instance(); popups && !OfferPiggyBank(*popups)) {
    if (starChestFull && IsPopupLoaded(popups->starChestOpenPopup)) {
      popups->Show(popups->starChestOpenPopup.Get(), {}, {}, PopupSortingOrder::Default);
    }
    if (levelChestFull && IsPopupLoaded(popups->levelChestOpenPopup)) {
      popups->Show(popups->levelChestOpenPopup.Get(), {}, {}, PopupSortingOrder::Default);
    }
  }
  // The booster popup opens whichever popups came before it. It is sorted below the default order,
  // so they lie on top of it.
  ShowLevelClearPopup();
}

void GameplayManager::ShowLevelClearPopup() {
  LevelTimeManager::PauseGame();
  auto* popups = PopupManager::Instance();
  if (!popups) return;
  popups->Show(
      popups->powerUpChoicePopup.Get(),
      [this] {
        // The flag has to be cleared before SpawnToysAndSetTimer, which would otherwise try to
        // resume a saved board.
        if (saveDataLogger) saveDataLogger->SetHaveSavedObjectData(false);
        if (auto* shown = PopupManager::Instance()) shown->Hide(shown->powerUpChoicePopup.Get());
        LevelTimeManager::UnPauseGame();
        if (auto* ads = Ads::AdsManager::Instance()) ads->ShowInterAd({});
        // The ad gets an empty callback, so the new level does not wait for it. StartTheGame is
        // not needed, since the level was raised during the win and the fixed level 1 layout no
        // longer applies.
        SpawnToysAndSetTimer();
      },
      {}, PopupSortingOrder::BelowDefault);
}

}  // namespace Vessik::Levels
