/*
 * Builds the leaderboard as a root canvas of its own, with buttons that open and close it by
 * switching its object on and off. Each board pairs a view, which holds pointers to its cards,
 * with a manager placed on the same object and told which board type it serves. The location
 * helper and the two database services stand on scene objects outside the page, so hiding the page
 * leaves them active. The boards, services and title are all given the same LeaderboardStoredDatas
 * asset, which is the state they share.
 */
#include "scenes/LeaderboardPage.h"

#include <string>
#include <vector>

#include "economy/RemoteGameData.h"
#include "foundation/Enums.h"
#include "foundation/UserData.h"
#include "level/LevelProgress.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "scenes/InviteButton.h"
#include "scenes/SceneAssets.h"
#include "social/CountryFlagsStoredList.h"
#include "social/CountryTitleController.h"
#include "social/LeaderboardCard.h"
#include "social/LeaderboardStoredDatas.h"
#include "social/LeaderboardUIController.h"
#include "social/LocationHelper.h"
#include "social/LocationLookupSettings.h"
#include "social/PlayerProfile.h"
#include "social/TeamDatabaseHandler.h"
#include "social/TeamLeaderboardManager.h"
#include "social/UserDatabaseHandler.h"
#include "social/UserLeaderboardManager.h"
#include "ui/TabButton.h"
#include "ui/TabGroup.h"
#include "ui/UIElementResizer.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;
using Enums::LeaderBoardType;
using LeaderBoard::LeaderboardCard;

namespace {
constexpr Engine::Color PageColor{0.42f, 0.66f, 0.93f, 1};
constexpr Engine::Color CardColor{0.93f, 0.95f, 1.0f, 1};
constexpr Engine::Color PlayerCardColor{1.0f, 0.86f, 0.45f, 1};
constexpr Engine::Color TabColor{0.27f, 0.45f, 0.75f, 1};
constexpr Engine::Color TabHoverColor{0.35f, 0.55f, 0.85f, 1};
constexpr Engine::Color TabSelectedColor{1.0f, 0.6f, 0.15f, 1};
constexpr glm::vec2 CardSize{920, 68};
// Cards are 68 high, so a step of 74 leaves a gap of 6 between them.
constexpr float CardStep = 74;       // canvas units between card centres
constexpr float TopTenTop = 590;     // the first top card's centre
constexpr float NeighboursTop = -200;  // the invite button stands below the last card
constexpr int TopTenCards = 10;
constexpr int NeighbourCards = 6;    // three above the player, three below

// One row view: crown with the rank, avatar, name, level. `avatar` is the
// authored placeholder picture.
LeaderboardCard& Card(Interface& ui, RectTransform& parent, const std::string& name, float y, Engine::Color color,
                      const std::string& avatar, const std::string& rank) {
  // The background image is the card's root: the view component goes on its object, and the other
  // parts become its children, so moving or hiding that object takes the whole row along.
  auto& background = ui.Image(name, parent, CardSize, {0, y}, color);
  Interface::Draw(background, "panel");
  RectTransform& card = *background.Rectangle();
  auto& view = card.Owner().Add<LeaderboardCard>();
  auto& crown = ui.Image(name + "Crown", card, {70, 58}, {-400, 4}, Engine::Color::White());
  Interface::Draw(crown, "icon_crown");
  crown.takesPointer = false;
  // Made after the crown, so the rank is drawn over it. Both are centred at x -400, and the number
  // sits 10 units lower than the picture.
  auto& rankText = ui.Label(name + "Rank", card, {110, 60}, {-400, -6}, rank, 30);
  auto& picture = ui.Image(name + "Avatar", card, {60, 60}, {-290, 0}, Engine::Color::White());
  Interface::Draw(picture, avatar);
  picture.takesPointer = false;
  auto& flag = ui.Image(name + "Flag", card, {48, 32}, {-215, 0}, Engine::Color::White());
  Interface::Draw(flag, "flag-us");
  flag.takesPointer = false;
  flag.Owner().SetActive(false);  // the board sets no flags
  // Name and level start empty, unlike the rank, which shows the authored text passed in as
  // `rank`.
  auto& userName = ui.Label(name + "Name", card, {420, 60}, {10, 0}, "", 38);
  auto& level = ui.Label(name + "Level", card, {180, 60}, {350, 0}, "", 38);
  // The view holds plain pointers to its widgets. They are all children of its own object, so they
  // should be removed together with the card and not one by one.
  view.AvatarImage = &picture;
  view.AvatarNameText = &userName;
  view.ScoreValueText = &level;
  view.CrownValueText = &rankText;
  view.CrownImage = &crown;
  view.CountryFlag = &flag;
  return view;
}

// One board view: the top-ten heading and cards, the neighbour cards with
// the player's card between them, and the player's rank arrow.
LeaderBoard::LeaderboardUIController& BoardView(Interface& ui, RectTransform& page, const std::string& name) {
  // The board is centred 60 units below the page's centre. The heights of its cards are measured
  // from the board, so a card at 590 here stands at 530 on the page.
  RectTransform& board = ui.Rect(name, page, {1000, 1500}, {0, -60});
  board.Owner().Add<UI::UIElementResizer>();  // narrower on screens taller than the phone's shape
  auto& view = board.Owner().Add<LeaderBoard::LeaderboardUIController>();
  view.userData = &Asset<Core::UserData>("UserData");
  view.leaderboardStoredDatas = &Asset<LeaderBoard::LeaderboardStoredDatas>("LeaderboardStoredDatas");
  // The view takes the heading's scene object, not its text component.
  view.topTenText = &ui.Label(name + "TopTenHeading", board, {600, 60}, {0, TopTenTop + 70}, "Top 10", 44).Owner();
  // Cards go into the list from the top down, so index i is the card at 590 - 74 * i: the first
  // stands at 590 and the tenth at -76. The names carry the same index, TopTen0 to TopTen9.
  for (int i = 0; i < TopTenCards; ++i) {
    view.topTenLeaderboardCards.emplace_back(&Card(ui, board, name + "TopTen" + std::to_string(i),
                                                   TopTenTop - i * CardStep, CardColor, "avatar_01", "-"));
  }
  for (int i = 0; i < NeighbourCards; ++i) {
    // The first three stand at -200, -274 and -348. From index 3 on, one extra step is skipped,
    // giving -496, -570 and -644, which leaves -422 free for the player's card. A different count
    // of neighbours would need the 3 changed here and in the two places below that use 3 *
    // CardStep.
    float y = NeighboursTop - (i < 3 ? i : i + 1) * CardStep;  // the player's card stands in the middle
    view.neighbourLeaderboardCards.emplace_back(
        &Card(ui, board, name + "Neighbour" + std::to_string(i), y, CardColor, "avatar_01", "-"));
  }
  // Authored above 10, so the player's rank replaces it at the first fill.
  view.currentLeaderboardCard = &Card(ui, board, name + "PlayerCard", NeighboursTop - 3 * CardStep, PlayerCardColor,
                                      "icon_avatar", "996");
  // It shares the player card's height and stands just outside its left edge: the card begins at
  // -460 and the arrow ends at -483. It is a child of the board, not of the card, so it has to be
  // moved separately.
  auto& arrow = ui.Image(name + "RankArrow", board, {44, 54}, {-505, NeighboursTop - 3 * CardStep}, Engine::Color::White());
  Interface::Draw(arrow, "icon_rank_arrow");
  arrow.takesPointer = false;
  view.rankUpHint = &arrow.Owner();
  return view;
}

// Puts the manager on the view's own object, so the active state of that object governs both. The
// `type` is what tells the world board from the country board, since the rest of the wiring is the
// same.
void AddUserBoard(LeaderBoard::LeaderboardUIController& view, LeaderBoardType type) {
  auto& board = view.Owner().Add<LeaderBoard::UserLeaderboardManager>();
  board.leaderBoardType = type;
  board.playerProfile = &Asset<PlayerData::PlayerProfile>("PlayerProfile");
  board.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  board.countryFlagsStoredList = &Asset<LeaderBoard::CountryFlagsStoredList>("CountryFlagsStoredList");
  board.leaderboardStoredDatas = &Asset<LeaderBoard::LeaderboardStoredDatas>("LeaderboardStoredDatas");
}

// Does the same for a team board, with the team manager in place of the user one. It takes no
// level progress.
void AddTeamBoard(LeaderBoard::LeaderboardUIController& view, LeaderBoardType type) {
  auto& board = view.Owner().Add<LeaderBoard::TeamLeaderboardManager>();
  board.leaderBoardType = type;
  board.playerProfile = &Asset<PlayerData::PlayerProfile>("PlayerProfile");
  board.countryFlagsStoredList = &Asset<LeaderBoard::CountryFlagsStoredList>("CountryFlagsStoredList");
  board.leaderboardStoredDatas = &Asset<LeaderBoard::LeaderboardStoredDatas>("LeaderboardStoredDatas");
}

// Works for a service type that has these five public fields under these names; a type lacking one
// of them fails to compile. Each call makes a scene object named `name` to carry the service.
template <typename Service>
void AddBoardService(Engine::Scene& scene, const std::string& name) {
  auto& service = scene.CreateObject(name).Add<Service>();
  service.userData = &Asset<Core::UserData>("UserData");
  service.remoteGameData = &Asset<Ads::RemoteGameData>("RemoteGameData");
  service.playerProfile = &Asset<PlayerData::PlayerProfile>("PlayerProfile");
  service.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  service.leaderboardStoredDatas = &Asset<LeaderBoard::LeaderboardStoredDatas>("LeaderboardStoredDatas");
}

// A tab of `group` that shows `panel` while it is selected.
void Tab(Interface& ui, RectTransform& page, UI::TabGroup& group, const std::string& name, glm::vec2 position,
         const std::string& text, Engine::SceneObject& panel) {
  auto& background = ui.Image(name, page, {400, 110}, position, Engine::Color::White());
  Interface::Draw(background, "tab");
  ui.Label(name + "Label", *background.Rectangle(), {400, 110}, {0, 4}, text).color = Engine::Color::White();
  auto& tab = background.Owner().Add<UI::TabButton>();
  // The tab is linked to its group and panel by pointer, so the group and the panel have to be
  // built before it.
  tab.tabGroup = &group;
  tab.panelToOpen = &panel;
}
}  // namespace

// Builds the services, then the page and its boards, and hides the page at the end. The button
// that opens it goes under `homeCanvas`.
void AddLeaderboardPage(Interface& ui, Engine::Scene& scene, RectTransform& homeCanvas) {
  auto& helper = scene.CreateObject("LocationHelper").Add<LeaderBoard::LocationHelper>();
  helper.leaderboardStoredDatas = &Asset<LeaderBoard::LeaderboardStoredDatas>("LeaderboardStoredDatas");
  helper.settings = &Asset<LeaderBoard::LocationLookupSettings>(LeaderBoard::LocationLookupSettings::AssetName);
  AddBoardService<LeaderBoard::UserDatabaseHandler>(scene, "UserDatabaseHandler");
  AddBoardService<LeaderBoard::TeamDatabaseHandler>(scene, "TeamDatabaseHandler");

  // Sorting order 5 puts the page over canvases that have the default order 0.
  RectTransform& page = ui.Canvas("LeaderboardPage", 5);
  ui.Fill("LeaderboardBackground", page).Owner().Add<Engine::Widgets::Image>().color = PageColor;
  auto& title = ui.Label("CountryTitle", page, {800, 100}, {0, 860}, "Leaderboard", 60);
  // The controller sits on the title's own object. "Leaderboard" is the text the label starts
  // with.
  auto& titleController = title.Owner().Add<LeaderBoard::CountryTitleController>();
  titleController.leaderboardStoredDatas = &Asset<LeaderBoard::LeaderboardStoredDatas>("LeaderboardStoredDatas");
  titleController.title = &title;

  // The world board is left active, so it is the one seen when the page first opens.
  auto& world = BoardView(ui, page, "WorldBoard");
  AddUserBoard(world, LeaderBoardType::World);
  auto& country = BoardView(ui, page, "CountryBoard");
  AddUserBoard(country, LeaderBoardType::Country);
  country.Owner().SetActive(false);  // it wakes, and fills, when its tab is first chosen
  // The holder has no size because it merely carries the group. The three colours are set before
  // the tabs are attached to it.
  auto& tabs = ui.Rect("BoardTabs", page, {0, 0}).Owner().Add<UI::TabGroup>();
  tabs.normalColor = TabColor;
  tabs.highlightedColor = TabHoverColor;
  tabs.selectedColor = TabSelectedColor;
  // Each tab is 400 wide, so centres at -220 and 220 leave a gap of 40 in the middle.
  Tab(ui, page, tabs, "WorldTabButton", {-220, 750}, "World", world.Owner());
  Tab(ui, page, tabs, "CountryTabButton", {220, 750}, "Country", country.Owner());

  // Team boards are wiring only: the game has no teams, so they are never shown.
  RectTransform& teams = ui.Rect("TeamBoards", page, {1000, 1500});
  AddTeamBoard(BoardView(ui, teams, "TeamWorldBoard"), LeaderBoardType::TeamWorld);
  AddTeamBoard(BoardView(ui, teams, "TeamCountryBoard"), LeaderBoardType::TeamCountry);
  // Switching off the parent hides both team boards at once, with no need to touch either of them.
  teams.Owner().SetActive(false);

  AddInviteButton(ui, page);

  auto& back = ui.IconButton("LeaderboardBackButton", page, {140, 140}, {}, "icon_home");
  // Centred 100 units in from the top-left corner, a button 140 wide keeps 30 units clear of both
  // edges.
  Interface::Pin(*RectTransform::Of(back), {0, 1}, {100, -100});
  // Both listeners copy this reference and test it before use, so a tap does nothing once the
  // page's object is gone.
  Engine::ObjectRef<Engine::SceneObject> pageObject(page.Owner());
  back.OnClick().AddListener(back, [pageObject] {
    if (pageObject) pageObject->SetActive(false);
  });
  page.Owner().SetActive(false);

  // The opener is not a child of the page: an inactive page would hide it too, and nothing here
  // could bring the page back.
  auto& open = ui.IconButton("LeaderboardButton", homeCanvas, {140, 140}, {}, "icon_leaderboard");
  Interface::Pin(*RectTransform::Of(open), {0, 1}, {100, -320});
  open.OnClick().AddListener(open, [pageObject] {
    if (pageObject) pageObject->SetActive(true);
  });
}

}  // namespace Vessik::Scenes
