/*
 * Writes a resource's amount as decimal digits into the text found on its own object at wake, and
 * follows later changes through a connection held from enabling to disabling.
 */
#include "ui/ResourceTextController.h"

#include <string>

#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void ResourceTextController::OnWake() { _text = Owner().Get<Engine::Widgets::Text>(); }

void ResourceTextController::OnEnabled() {
  if (!resource) return;
  valueChanged = resource->ValueChanged.Subscribe(*this, [this](std::int32_t amount) { OnResourceChanged(amount); });
  // Catches up with any change made while disabled, when no connection was held.
  OnResourceChanged(resource->Amount());
}

void ResourceTextController::OnDisabled() { valueChanged.Disconnect(); }

void ResourceTextController::OnStart() {
  if (resource) OnResourceChanged(resource->Amount());
}

void ResourceTextController::OnResourceChanged(std::int32_t amount) {
  if (_text) _text->text = std::to_string(amount);
}

}  // namespace Vessik::UI
