#pragma once
// The "well done" banner of a cleared board: it comes in when the board
// empties and goes when the level controller's win half reaches the piggy bank. All on real
// time. The banner and the hand rest at scale zero; each plays the board's
// toy sound for it once it has grown.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::UI {

class WellDoneCanvasController : public Engine::Component {
 public:
  static constexpr float FadeInSeconds = 0.1f;
  static constexpr float FadeOutSeconds = 0.2f;
  static constexpr float BounceSeconds = 0.5f;

  // Own canvas off; hears the live-toy registry's PoolFinished and the
  // level controller's WellDoneCanvasOff (both in the game scene, woken first).
  void OnStart() override;

  // The cleared board (the live-toy registry's PoolFinished).
  void CanvasOn();
  void CanvasOff();

  Engine::ObjectRef<Engine::Widgets::RectTransform> wellDone;
  Engine::ObjectRef<Engine::Widgets::RectTransform> hand;

 private:
  Engine::ObjectRef<Engine::Widgets::Canvas> _canvas;
  Engine::ObjectRef<Engine::Widgets::CanvasGroup> _canvasGroup;
  Engine::Connection canvasOn;
  Engine::Connection canvasOff;
};

}  // namespace Vessik::UI
