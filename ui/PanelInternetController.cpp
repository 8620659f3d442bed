/*
 * Switches two groups of panels by connectivity; a ping check reports back through a callback into
 * ShowConnected, which the start also uses.
 */
#include "ui/PanelInternetController.h"

#include "foundation/InternetChecker.h"

namespace Vessik::UI {

namespace {
void SetAllActive(const std::vector<Engine::ObjectRef<Engine::SceneObject>>& objects, bool active) {
  for (const auto& object : objects) {
    if (object) object->SetActive(active);
  }
}

void SetActive(const Engine::ObjectRef<Engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

// Content shows at once, without waiting for a check.
void PanelInternetController::OnStart() { ShowConnected(true); }

void PanelInternetController::CheckInternetForActivation() {
  auto* checker = Core::InternetChecker::Instance();
  if (!checker) return;
  // The check may finish after this component is gone; the reference then tests false and the
  // reply is dropped.
  Engine::ObjectRef<PanelInternetController> self(*this);
  StartTask(checker->CheckPings([self](bool connected) {
    if (self) self->ShowConnected(connected);
  }, false));
}

void PanelInternetController::ShowConnected(bool connected) {
  SetAllActive(NoInternetPanel, !connected);
  SetAllActive(ActivePaanel, connected);
  if (!connected) {
    SetActive(leaderboardNomel, false);
    SetActive(leaderboardLocked, false);
  } else if (levelProgress) {
    ShowBoardByLevel();
  }
}

void PanelInternetController::ShowBoardByLevel() {
  // Level 3 gets the lock, level 4 the board, never both.
  bool open = levelProgress->CurrentLevel() >= LeaderboardLevel;
  SetActive(leaderboardNomel, open);
  SetActive(leaderboardLocked, !open);
}

}  // namespace Vessik::UI
