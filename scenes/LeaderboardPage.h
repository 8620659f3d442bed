#pragma once
// The leaderboard page of the main menu: the world and country views of the
// on-device board (ten top cards, six neighbours, the player's card with its
// rank arrow), the country title, the board services and the location
// lookup, and the team boards as wiring only. It is the last page of the
// main menu's strip `strip`. Below level 4 a lock stands in for the boards.
#include "platform/engine/Scene.h"
#include "scenes/Interface.h"

namespace Vessik::Scenes {

void AddLeaderboardPage(Interface& ui, Engine::Scene& scene, Interface::RectTransform& strip);

}  // namespace Vessik::Scenes
