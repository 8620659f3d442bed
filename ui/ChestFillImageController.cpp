/*
 * Redraws bar, text and open button together from the chest's current values. Both events lead to
 * the same Refresh, since progress depends on amount and target alike, and disabling drops both
 * connections.
 */
#include "ui/ChestFillImageController.h"

#include "platform/engine/SceneObject.h"
#include "ui/ChestProgress.h"

namespace Vessik::UI {

void ChestFillImageController::OnEnabled() {
  if (!chest) return;
  amountChanged = chest->AmountChanged.Subscribe(*this, [this] { Refresh(); });
  targetChanged = chest->TargetChanged.Subscribe(*this, [this] { Refresh(); });
}

void ChestFillImageController::OnDisabled() {
  amountChanged.Disconnect();
  targetChanged.Disconnect();
}

void ChestFillImageController::OnStart() { Refresh(); }

void ChestFillImageController::Refresh() {
  if (!chest) return;
  // The open button is optional: without it the fill and the text are still updated.
  if (chestOpener) {
    if (IsChestFull(*chest, Owner().Name())) {
      chestOpener->Show();
    } else {
      chestOpener->Hide();
    }
  }
  if (mask) mask->SetFillAmount(chest->GetChestBarValue());
  if (text) text->text = ChestProgressText(*chest);
}

}  // namespace Vessik::UI
