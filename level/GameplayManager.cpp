#include "level/GameplayManager.h"

#include <stdexcept>
#include <string>

#include "board/ToyAudioController.h"
#include "economy/AdsManager.h"
#include "economy/ComboManager.h"
#include "economy/LifeManager.h"
#include "foundation/analytics/EventKeyController.h"
#include "level/SceneLoader.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneSearch.h"
#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::Levels {

using Enums::GameType;

void GameplayManager::OnEnabled() {
  toysSpawned = OnToysSpawned.Subscribe(*this, [this] { StartMagnet(); });
  HearClearedBoard();
}

void GameplayManager::OnDisabled() {
  toysSpawned.Disconnect();
  poolFinished.Disconnect();
  heardPool.Reset();
}

void GameplayManager::OnStart() {
  SetCurrentClaimStarPopup();
  if (FindBoard()) {
    StartTheGame();
    return;
  }
  // A scene counts as loaded once its objects have woken.
  sceneLoaded = Engine::Game::Current().Scenes().loaded.Subscribe(*this, [this](Engine::Scene&, bool) {
    if (!FindBoard()) return;
    sceneLoaded.Disconnect();
    StartTheGame();
  });
}

void GameplayManager::SetCurrentClaimStarPopup() {
  auto* popups = UI::PopupManager::Instance();
  if (!popups) return;
  bool old = claimStartPopupLogger && claimStartPopupLogger->IsOldClaimStarPopup();
  _currentClaimStarPopup = old ? popups->oldClaimStarPopup : popups->claimStarPopup;
  if (winSequence) winSequence->_currentClaimStarPopup = _currentClaimStarPopup;
}

bool GameplayManager::FindBoard() {
  if (!toySpawner) toySpawner = Engine::FindOfType<Toys::ToySpawner>();
  if (toySpawner && !outlineHint) outlineHint = Engine::FindOfType<Tavolin::OutlineHint>();
  return static_cast<bool>(toySpawner);
}

// The registry may wake after the controller: every level start tries again.
void GameplayManager::HearClearedBoard() {
  Toys::ToyPool* pool = Toys::ToyPool::Instance();
  if (!pool || heardPool.Get() == pool) return;
  heardPool = pool;
  poolFinished = pool->PoolFinished.Subscribe(*this, [this] { OnToyPoolFinished(); });
}

void GameplayManager::OnToyPoolFinished() {
  if (timeManager) timeManager->StopCountdown();
  if (winSequence) winSequence->OnToyPoolFinished();
}

void GameplayManager::ResetStars() {
  if (stars) stars->ResetValue();
  if (opponentStars) opponentStars->ResetValue();
}

void GameplayManager::StartTheGame() {
  HearClearedBoard();
  ResetStars();
  if (!levelProgress || levelProgress->CurrentLevel() != 1) {
    Engine::Log::Info("<color=yellow>Spawning progressive mode toys</color>");
    SpawnToysAndSetTimer();
    return;
  }
  LevelStart.Invoke();
  GameType edition = userData ? userData->GameType() : GameType::Tavolin;
  void (Toys::ToySpawner::*layout)(Toys::ToySpawner::Action) = nullptr;
  switch (edition) {
    case GameType::Quorrel: layout = &Toys::ToySpawner::StartTutorial; break;
    case GameType::Tavolin: layout = &Toys::ToySpawner::StartTutorialTavolin; break;
    case GameType::Palomir: layout = &Toys::ToySpawner::StartTutorialPalomir; break;
    default: throw std::out_of_range("game type " + std::to_string(static_cast<int>(edition)) + " is not an edition");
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
  LevelStart.Invoke();
  PlayToySpawnerSound();
  ResetStars();
  if (auto* events = Analytics::EventKeyController::Instance()) events->SetLevelStartEvent();
  std::int32_t level = levelProgress ? levelProgress->CurrentLevel() : 1;
  int toyCount = currentSkillRank ? currentSkillRank->GetLevelToyCount(level) : 0;
  Engine::Log::Info("Spawning {0} toys...", toyCount);
  if (!toySpawner) {
    Engine::Log::Warning("GameplayManager: no toy spawner is loaded; the level has no toys");
  } else if (HasPlayableSavedBoard()) {
    if (timeManager) timeManager->SetLevelTime(levelTimeLogger->Time());
    toySpawner->SpawnSavedObjects([this] { BoardSpawned(false); });
    saveDataLogger->SetHaveSavedObjectData(false);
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
  OnToysSpawned.Invoke();
  if (extraTime && extraTime->IsInUse()) {
    if (isNewBoard) extraTime->SetPowerUpCountDecrease(false);
    if (timeManager) timeManager->IsExtraTimePowerUpUsed();
  } else if (!autoMatcherPowerUp || !autoMatcherPowerUp->IsInUse()) {
    HideTouchBlocker();
  }
}

void GameplayManager::StartMagnet() {
  if (extraTime && extraTime->IsInUse()) return;  // the extra-time animation calls again when it ends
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
  Engine::Instantiate(*magnet, glm::vec3(0), glm::quat(1, 0, 0, 0));
}

void GameplayManager::HideTouchBlocker() const {
  if (auto* popups = UI::PopupManager::Instance()) popups->Hide(popups->disableTouchPanel.Get());
}

void GameplayManager::PlayToySpawnerSound() const {
  if (auto* sounds = Audio::ToyAudioController::Instance()) sounds->PlayToySpawnerSound();
}

void GameplayManager::RestartLevel() {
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
        if (auto* shown = UI::PopupManager::Instance()) shown->Hide(shown->powerUpChoicePopup.Get());
        RestartGame();
      },
      nullptr, UI::PopupSortingOrder::Default);
}

void GameplayManager::RestartGame() {
  if (auto* pool = Toys::ToyPool::Instance()) pool->RestartLevel();
  if (auto* combo = Economy::ComboManager::Instance()) combo->ResetCombo();
  LevelRestart.Invoke();
  if (saveDataLogger) saveDataLogger->SetHaveSavedObjectData(false);
  StartTheGame();
  if (outlineHint) outlineHint->Stop(nullptr);
  if (auto* events = Analytics::EventKeyController::Instance()) events->SetLevelRestartEvent();
  LevelTimeManager::UnPauseGame();
}

void GameplayManager::LoadMainMenu() {
  if (saveDataLogger) saveDataLogger->SetHaveSavedObjectData(false);
  LevelTimeManager::UnPauseGame();
  if (auto* loader = SceneLoader::Instance()) loader->LoadMainMenu(true);
  if (auto* ads = Ads::AdsManager::Instance()) ads->HideBanner();
}

}  // namespace Vessik::Levels
