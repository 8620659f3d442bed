#pragma once
// The main menu's page strip and the rows around it: the strip of pages
// (0 "ShopPage", 1 "HomePage", 2 "LeaderboardPage") the finger drags, the
// bottom bar "BottomRow" (buttons "ShopButton", "HomeButton",
// "LeaderboardButton", the latter with its lock and hint icons), the top row
// "TopRowContainer" (its "LifeCanvas" shown on the shop and home pages,
// "AvatarCanvas" on the leaderboard page) and the Palomir background that
// slides and blurs with the page. The menu canvas follows the screen's
// height, so one page is one screen wide.
#include <string>

#include "platform/engine/Scene.h"
#include "scenes/Interface.h"
#include "ui/MainMenuManager.h"
#include "ui/PageScroller.h"

namespace Vessik::Scenes {

// Where the menu's other widgets go.
struct MainMenuPages {
  Interface::RectTransform& shop;
  Interface::RectTransform& home;
  Interface::RectTransform& topRow;
  UI::PageScroller& strip;
  Interface::RectTransform& homeButton;  // the bottom bar's
};

MainMenuPages AddMainMenuPages(Interface& ui, Engine::Scene& scene, Interface::RectTransform& canvas,
                               UI::MainMenuManager& menu);

// A vertical list `size` big inside a page, its content "<name>Content"
// `contentHeight` tall from the list's top: drags across it go to `strip`.
Interface::RectTransform& AddNestedList(Interface& ui, Interface::RectTransform& page, const std::string& name,
                                        glm::vec2 size, float contentHeight, UI::PageScroller* strip);

}  // namespace Vessik::Scenes
