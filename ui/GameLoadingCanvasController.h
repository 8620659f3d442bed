#pragma once
// The overlay that hides the board until the level's toys are in place: on
// from its start; at the spawn's completion (OnToysSpawned) it fades out
// over 0.2 s of game time and its object is destroyed. It listens from its
// wake: a small board can be in before the interface's first frame.
#include "level/GameplayManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace Vessik::UI {

class GameLoadingCanvasController : public Engine::Component {
 public:
  static constexpr float FadeSeconds = 0.2f;  // game time

  void OnWake() override;
  void OnDestroyed() override;

  void LoadingOn();

 private:
  Engine::ObjectRef<Levels::GameplayManager> _gameplayManager;
  Engine::ObjectRef<Engine::Widgets::Canvas> _canvas;
  Engine::ObjectRef<Engine::Widgets::CanvasGroup> _canvasGroup;
  Engine::Connection toysSpawned;
};

}  // namespace Vessik::UI
