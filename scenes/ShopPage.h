#pragma once
// The shop: the catalogue's cards in a scrolling list under the fixed
// daily-free-gold and video cards, their card templates, the free-gold
// clock and the connectivity gate that reveals the list. It stands as the
// shop popup (the popups scenes and the pair board's interface) and as the
// main menu's shop page.
#include "platform/engine/Scene.h"
#include "scenes/Interface.h"
#include "ui/PopupManager.h"

namespace Vessik::Scenes {

// The popup under the key "ShopPopup", listed with `manager` when there is one.
void AddShopPopup(Interface& ui, UI::PopupManager* manager);
// The page, hidden until the home page's shop button opens it; its back button hides it again.
void AddShopPage(Interface& ui, Interface::RectTransform& homeCanvas);

}  // namespace Vessik::Scenes
