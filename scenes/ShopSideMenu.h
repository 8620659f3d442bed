#pragma once
// The main menu's shop-side widgets: the column of one-time offer buttons
// and the template they are made from, the piggy-bank, no-ads and gold
// buttons, and the count of gold videos still allowed.
#include "platform/engine/Scene.h"
#include "scenes/Interface.h"
#include "ui/RewardedAdCounter.h"

namespace Vessik::Scenes {

UI::RewardedAdCounter& AddShopSideMenu(Interface& ui, Engine::Scene& scene, Interface::RectTransform& canvas);
// The badge on `home` with the count of `counter`.
void AddHomeBadge(Interface& ui, Interface::RectTransform& home, UI::RewardedAdCounter& counter);

}  // namespace Vessik::Scenes
