/*
 * Shows the shop target's count and switches its own object by it: active above 0, inactive at 0
 * or below.
 */
#include "ui/HomeButton.h"

#include <string>

#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void HomeButton::OnEnabled() {
  if (!shopTarget) return;
  countChanged = shopTarget->onTextChange.Subscribe(*this, [this](std::int32_t count) { ShowCount(count); });
  // Left may hold no value; text and active state then stay as they are.
  if (auto left = shopTarget->Left()) ShowCount(*left);
}

void HomeButton::OnDisabled() { countChanged.Disconnect(); }

void HomeButton::ShowCount(std::int32_t count) {
  if (text) text->text = std::to_string(count);
  Owner().SetActive(count > 0);
}

}  // namespace Vessik::UI
