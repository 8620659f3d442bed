/*
 * Writes the chest's progress text into the text on its own object, following the chest's amount
 * event between OnEnabled and OnDisabled.
 */
#include "ui/ChestAmountController.h"

#include "platform/engine/SceneObject.h"
#include "ui/ChestProgress.h"

namespace Vessik::UI {

void ChestAmountController::OnWake() { _text = Owner().Get<Engine::Widgets::Text>(); }

void ChestAmountController::OnEnabled() {
  if (chest) amountChanged = chest->AmountChanged.Subscribe(*this, [this] { Refresh(); });
}

void ChestAmountController::OnDisabled() { amountChanged.Disconnect(); }

// The event reports later changes only, so the first text is written here.
void ChestAmountController::OnStart() { Refresh(); }

void ChestAmountController::Refresh() {
  if (_text && chest) _text->text = ChestProgressText(*chest);
}

}  // namespace Vessik::UI
