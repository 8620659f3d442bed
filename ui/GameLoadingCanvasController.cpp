/*
 * Turns the canvas on at waking, then lets the gameplay manager's spawn event start the fade that
 * ends in the object's destruction.
 */
#include "ui/GameLoadingCanvasController.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/WidgetTweens.h"

namespace Vessik::UI {

void GameLoadingCanvasController::OnWake() {
  _canvas = Owner().Get<Engine::Widgets::Canvas>();
  if (_canvas) _canvas->SetEnabled(true);
  _canvasGroup = Owner().Get<Engine::Widgets::CanvasGroup>();
  _gameplayManager = Levels::GameplayManager::Instance();
  if (_gameplayManager) toysSpawned = _gameplayManager->OnToysSpawned.Subscribe(*this, [this] { LoadingOn(); });
}

void GameLoadingCanvasController::OnDestroyed() { toysSpawned.Disconnect(); }

void GameLoadingCanvasController::LoadingOn() {
  // With no group to fade, the overlay goes at once instead of staying over the board.
  if (!_canvasGroup) {
    Engine::Destroy(Owner());
    return;
  }
  // Destruction waits for the fade to complete; destroying right away would cut it off.
  Engine::Tweens::FadeTo(*_canvasGroup, 0, FadeSeconds).WhenComplete([this] { Engine::Destroy(Owner()); });
}

}  // namespace Vessik::UI
