#pragma once
// The leaderboard page of the main menu: the world and country views of the
// on-device board (ten top cards, six neighbours, the player's card with its
// rank arrow), the country title, the board services and the location
// lookup, and the team boards as wiring only. Hidden until the home page's
// leaderboard button opens it; its back button (returned: the page's home
// button) hides it again. Below level 4 a lock stands in for the boards.
#include "platform/engine/Scene.h"
#include "scenes/Interface.h"

namespace Vessik::Scenes {

UI::ButtonWithJumpAnimation& AddLeaderboardPage(Interface& ui, Engine::Scene& scene, Interface::RectTransform& homeCanvas);

}  // namespace Vessik::Scenes
