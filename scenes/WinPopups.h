#pragma once
// The popups of a won level, made in the popups scene: the two claim-stars
// popups, the piggy-bank animation, rate-us and unlocked toys.
#include "scenes/Interface.h"
#include "ui/PopupManager.h"

namespace Vessik::Scenes {

void BuildWinPopups(Interface& ui, UI::PopupManager& manager);

}  // namespace Vessik::Scenes
