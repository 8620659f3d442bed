#pragma once
// The shop: the catalogue's cards in a scrolling list under the fixed
// daily-free-gold and video cards, their card templates, the free-gold
// clock and the connectivity gate that reveals the list. It stands as the
// shop popup (the popups scenes and the pair board's interface) and as the
// main menu's shop page.
#include "platform/engine/Scene.h"
#include "scenes/Interface.h"
#include "ui/OfferButtonController.h"
#include "ui/PageScroller.h"
#include "ui/PopupManager.h"

namespace Vessik::Scenes {

// The popup under the key "ShopPopup", listed with `manager` when there is one.
void AddShopPopup(Interface& ui, UI::PopupManager* manager);
// The shop on the main menu's first page; its gate runs each time `strip`
// turns to it. Its offer cards get their buttons from `offerButtons`.
void AddShopPage(Interface& ui, Interface::RectTransform& page, UI::PageScroller& strip,
                 UI::OfferButtonController* offerButtons);

}  // namespace Vessik::Scenes
