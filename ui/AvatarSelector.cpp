/*
 * Hands a click to the popup with the cell's index; with no popup set, nothing happens.
 */
#include "ui/AvatarSelector.h"

#include "ui/AvatarSelectionPopup.h"

namespace Vessik::UI {

void AvatarSelector::OnClick(Engine::PointerEvent&) {
  if (avatarSelection) avatarSelection->SelectAvatar(index);
}

}  // namespace Vessik::UI
