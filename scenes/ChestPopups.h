#pragma once
// The chest screens: the menu's star and level chest bars with their open
// buttons, and per chest kind its chest-open popup with its claim popup.
// The popups of a level's interface (inLevel) lead to the main menu after
// the claim; the menu's stay on the menu.
#include "platform/ui/RectTransform.h"
#include "scenes/Interface.h"
#include "ui/PopupManager.h"

namespace Vessik::Scenes {

void AddChestBars(Interface& ui, Engine::Widgets::RectTransform& canvas);
// Registered with `manager`: the running one unless the scene holds its own.
void AddChestPopups(Interface& ui, bool inLevel, UI::PopupManager* manager = UI::PopupManager::Instance());

}  // namespace Vessik::Scenes
