/*
 * Focus loss and quitting both lead to SaveData, which writes the level, clears the saved flag or
 * postpones. A postponed request is held in _isSaveWaiting and repeated from the LevelSetUp event,
 * to which the component listens from being enabled until it is disabled.
 */
#include "board/GameDataBaseController.h"

#include <utility>

#include "board/MatchObjects.h"
#include "board/ToyPool.h"

namespace Vessik::Toys {

void GameDataBaseController::OnEnabled() {
  if (!gameplay) return;
  levelSetUp = gameplay->LevelSetUp.Subscribe(*this, [this] {
    // The flag is cleared before SaveData runs, so a save postponed again inside it stays
    // requested. Several requests during one set-up give one save.
    if (std::exchange(_isSaveWaiting, false)) SaveData();
  });
}

void GameDataBaseController::OnDisabled() { levelSetUp.Disconnect(); }

void GameDataBaseController::OnFocusChanged(bool hasFocus) {
  Engine::Log::Info("Application focus: {}", hasFocus);
  if (!hasFocus) SaveData();
}

// Without this, a quit after an earlier focus loss would resume that older board.
void GameDataBaseController::OnQuitting() { SaveData(); }

void GameDataBaseController::SaveData() {
  if (!saveDataLogger || !levelTimeLogger) {
    Engine::Log::Error("The saved-level loggers are missing; nothing is saved");
    return;
  }
  if (gameplay && gameplay->IsSettingUpTheLevel()) {
    Engine::Log::Info("The level is still being set up; its save waits until it is");
    _isSaveWaiting = true;
    return;
  }
  auto* rack = Tavolin::MatchObjects::Instance();
  auto* pool = ToyPool::Instance();
  bool rackHasRoom = !rack || !rack->IsSlotsAreFull();
  bool timeLeft = timeManager && timeManager->LevelTime() >= MinimumSecondsLeft;
  // With 2 seconds left the level is saved, with 1 it is not. timeLeft also proves timeManager is
  // set, which the block relies on.
  if (rackHasRoom && timeLeft && pool && pool->ToyCount() > 0) {
    Engine::Log::Info("Saving the level in progress");
    pool->GameDataSet();
    levelTimeLogger->SetStars(stars ? stars->Amount() : 0);
    levelTimeLogger->SetTime(timeManager->LevelTime());
    saveDataLogger->SetHaveSavedObjectData(true);
  } else {
    saveDataLogger->SetHaveSavedObjectData(false);
  }
}

}  // namespace Vessik::Toys
