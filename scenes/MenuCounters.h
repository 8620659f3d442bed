#pragma once
// What the player has, on the menus and the game interfaces: the gold, life
// and star counters, the level and the app's name, and the small motions
// and layout helpers around them. Each function places its widgets in the
// builder's scene; the counters return their plates, the flights' targets.
#include <glm/vec2.hpp>

#include "scenes/Interface.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/PopupController.h"

namespace Vessik::Scenes {

// A row over the whole canvas that moves down by the screen's unsafe height.
Interface::RectTransform& SafeTopRow(Interface& ui, Interface::RectTransform& canvas);
// Counters pinned to the top edge of `row`, `offset` from its top centre.
Interface::RectTransform& GoldCounter(Interface& ui, Interface::RectTransform& row, glm::vec2 offset);
Interface::RectTransform& LifeCounter(Interface& ui, Interface::RectTransform& row, glm::vec2 offset);
Interface::RectTransform& StarCounter(Interface& ui, Interface::RectTransform& row, glm::vec2 offset);
// The app's name as its title and "Level 7" over the play button.
void HomeTexts(Interface& ui, Interface::RectTransform& canvas);
// The play button beats, and a hand beside it bobs toward it.
void BeatingPlay(Interface& ui, UI::ButtonWithJumpAnimation& play);
// A swinging mark on the corner of `button`.
void Badge(Interface& ui, UI::ButtonWithJumpAnimation& button);
// The level-info header of the rack editions: the edition's title and
// picture, the level and its bar through the hundred.
void LevelInfoHeader(Interface& ui);
// The game canvas's play area, its bottom edge above the banner ad.
void BannerArea(Interface& ui, Interface::RectTransform& canvas);
// The booster popup's title says which level it leads to.
void LevelTitle(UI::PopupController& popup);

}  // namespace Vessik::Scenes
