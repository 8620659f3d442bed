#pragma once
// The popups that interrupt a level, made in the popups scene: time's up
// with its offers, and the fail popup with its replay.
#include "scenes/Interface.h"
#include "ui/PopupManager.h"

namespace Vessik::Scenes {

void BuildRescuePopups(Interface& ui, UI::PopupManager& manager);

}  // namespace Vessik::Scenes
