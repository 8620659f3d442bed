/*
 * Mirrors a star resource into the text widget on the same object. Waking finds the widget,
 * enabling subscribes to changes and disabling disconnects. Starting writes the amount already
 * held, so the text does not wait for a change.
 */
#include "ui/CollectedStarTextController.h"

#include <string>

#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void CollectedStarTextController::OnWake() { _text = Owner().Get<Engine::Widgets::Text>(); }

void CollectedStarTextController::OnEnabled() {
  // Without a resource nothing subscribes and the text stays as authored.
  if (!starResource) return;
  valueChanged =
      starResource->ValueChanged.Subscribe(*this, [this](std::int32_t amount) { OnCollectedStarChanged(amount); });
}

void CollectedStarTextController::OnDisabled() { valueChanged.Disconnect(); }

void CollectedStarTextController::OnStart() {
  if (starResource) OnCollectedStarChanged(starResource->Amount());
}

void CollectedStarTextController::OnCollectedStarChanged(std::int32_t amount) {
  if (!_text) return;
  _text->text = (hasPrefix ? std::string(starTextPrefix) : std::string()) + std::to_string(amount);
}

}  // namespace Vessik::UI
