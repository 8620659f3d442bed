/*
 * Finds the animator at waking and subscribes at start, so each match fires one trigger; without
 * an animator a match is ignored.
 */
#include "ui/HatchAnimationController.h"

#include "platform/engine/SceneObject.h"

namespace Vessik::UI::Animations {

void HatchAnimationController::OnWake() { _animator = Owner().Get<Engine::Widgets::Animator>(); }

void HatchAnimationController::OnStart() {
  if (matcher) matches = matcher->Matched.Subscribe(*this, [this] { OnToyMatched(); });
}

void HatchAnimationController::OnToyMatched() {
  if (_animator) _animator->Fire(_isToyMatch);
}

}  // namespace Vessik::UI::Animations
