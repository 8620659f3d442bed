#pragma once
// The lives screens: the life popup in its two forms (lives left, out of
// lives) and the lives area of the menu's top row (time to the next life,
// the add-life button, the unlimited-lives banner).
#include "platform/ui/RectTransform.h"
#include "scenes/Interface.h"
#include "ui/PopupManager.h"

namespace Vessik::Scenes {

void BuildLifePopups(Interface& ui, UI::PopupManager& manager);
// Around the life counter's plate: the time to the next life under it, the
// add-life button at its right, the unlimited heart over its heart.
void AddLivesArea(Interface& ui, Engine::Widgets::RectTransform& lifeCounter);

}  // namespace Vessik::Scenes
