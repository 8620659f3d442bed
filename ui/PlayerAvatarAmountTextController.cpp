/*
 * Subscribes first and then raises its own event, so the first display takes the same path as
 * later ones. A profile without an avatar leaves the picture unchanged but still updates the name.
 */
#include "ui/PlayerAvatarAmountTextController.h"

namespace Vessik::UI {

void PlayerAvatarAmountTextController::OnStart() {
  changedHeard = ChangedAvatarValue.Subscribe(*this, [this] { SetAvatarValue(); });
  ChangedAvatarValue.Invoke();
}

void PlayerAvatarAmountTextController::SetAvatarValue() {
  if (!playerProfile) return;
  if (avatar && playerProfile->UserAvatar()) avatar->sprite = playerProfile->UserAvatar()->Sprite();
  if (avatarName) avatarName->text = playerProfile->UserName();
}

}  // namespace Vessik::UI
