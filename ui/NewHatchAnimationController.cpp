/*
 * Takes the animator on wake and subscribes on start, so the animator is in place before a match
 * can fire its trigger.
 */
#include "ui/NewHatchAnimationController.h"

#include "platform/engine/SceneObject.h"

namespace Vessik::UI::Animations {

void NewHatchAnimationController::OnWake() { _animator = Owner().Get<Engine::Widgets::Animator>(); }

void NewHatchAnimationController::OnStart() {
  if (matcher) matches = matcher->Matched.Subscribe(*this, [this] { OnToyMatched(); });
}

void NewHatchAnimationController::OnToyMatched() {
  if (_animator) _animator->Fire(_openAnimationTrigger);
}

}  // namespace Vessik::UI::Animations
