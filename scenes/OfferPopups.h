#pragma once
// The popups that sell the one-time offers and the piggy bank, the list of
// a completed purchase's rewards and the no-connection notice, made in the
// popups scene.
#include "scenes/Interface.h"
#include "ui/PopupManager.h"

namespace Vessik::Scenes {

void BuildOfferPopups(Interface& ui, UI::PopupManager& manager);

}  // namespace Vessik::Scenes
