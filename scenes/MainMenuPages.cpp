/*
 * Builds the main menu's frame: a strip of pages that scrolls sideways, a backdrop that moves with
 * it, a top row and a bottom row of buttons. The PageScroller on the strip is the hub. It is
 * created first, because the backdrop, the rows and the button listeners all need it, and they
 * hand it their own controllers in return. Later siblings are drawn over earlier ones, so the
 * order of creation also sets what covers what. Parts for both editions are wired, and the game
 * type in UserData decides whether the Palomir backdrop is active.
 */
#include "scenes/MainMenuPages.h"

#include <array>
#include <string>
#include <vector>

#include "foundation/Enums.h"
#include "foundation/UserData.h"
#include "level/LevelProgress.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "scenes/LeaderboardPage.h"
#include "scenes/SceneAssets.h"
#include "social/PlayerProfile.h"
#include "ui/BackGroundImageBlurController.h"
#include "ui/BackGroundImageMoveController.h"
#include "ui/BottomRowButton.h"
#include "ui/BottomRowButton_Tavolin_v2.h"
#include "ui/BottomRowController.h"
#include "ui/ScrollRectNested.h"
#include "ui/TopRowContainerController.h"

namespace Vessik::Scenes {

using Engine::Widgets::RectTransform;

namespace {
// Fully transparent, yet an image in this colour still takes the pointer, which is what the touch
// surfaces rely on.
constexpr Engine::Color Clear{1, 1, 1, 0};
constexpr Engine::Color BarColor{0.22f, 0.36f, 0.55f, 1};
constexpr Engine::Color HighlightColor{0.36f, 0.58f, 0.86f, 1};
constexpr Engine::Color PalomirSky{0.98f, 0.80f, 0.62f, 1};
constexpr Engine::Color PalomirHaze{0.93f, 0.90f, 0.96f, 0.85f};
constexpr glm::vec2 BarSize{1080, 180};
constexpr glm::vec2 BarButtonSize{300, 170};
constexpr float BarButtonStep = 360;  // canvas units between button centres
constexpr glm::vec2 TopRowSize{1080, 260};
constexpr float BackgroundMove = 120;    // canvas units the Palomir background slides per page
constexpr float BackgroundSeconds = 0.4f;  // real time

struct BarButtonLook {
  std::string name;
  std::string icon;
  std::string title;
};
// The index is the page number: 0 is the shop, 1 is home and 2 is the leaderboard. The button
// positions and the home button returned by AddBottomRow depend on this order.
const std::array<BarButtonLook, 3> BarButtons{{
    {"ShopButton", "icon_gold", "Shop"},
    {"HomeButton", "icon_home", "Home"},
    {"LeaderboardButton", "icon_leaderboard", "Leaderboard"},
}};

// A clear fill over `rect` that takes the finger anywhere on it.
void AddTouchSurface(Interface& ui, RectTransform& rect) {
  // Add the surface before the other contents of `rect`: widgets made later lie above it and get
  // the touch first.
  ui.Fill(rect.Owner().Name() + "Surface", rect).Owner().Add<Engine::Widgets::Image>().color = Clear;
}

// A page of the strip, the finger can drag anywhere on it.
RectTransform& AddPage(Interface& ui, RectTransform& strip, const std::string& name) {
  // The page has no size yet; LayOutPages stretches it once the strip has its children.
  RectTransform& page = ui.Rect(name, strip, {0, 0});
  AddTouchSurface(ui, page);
  return page;
}

// Each child of the strip takes an equal share of its width, so pages follow
// the width the strip takes when it wakes.
void LayOutPages(RectTransform& strip) {
  // Call this after the last child is added, since a later one would change the shares. With three
  // children, child 1 is anchored from 1/3 to 2/3 of the width. An empty strip skips the loop, so
  // nothing is divided by zero.
  const int count = strip.ChildCount();
  for (int i = 0; i < count; ++i) {
    // The cast is unchecked, so every child of the strip has to be a RectTransform.
    auto& page = static_cast<RectTransform&>(strip.Child(i));
    page.SetAnchors({static_cast<float>(i) / count, 0}, {static_cast<float>(i + 1) / count, 1});
    // With no extra size and no offset, the page matches its anchors exactly.
    page.SetSizeDelta({0, 0});
    page.SetAnchoredPosition({0, 0});
  }
}

// The Palomir backdrop: a wide picture and a character that slide with the
// page, and a hazy copy that fades in away from home. Other editions keep
// the plain background.
void AddPalomirBackground(Interface& ui, RectTransform& canvas, UI::PageScroller& strip) {
  // The picture is 1320 wide, 120 more on each side than the 1080 reference, so sliding one page
  // either way from the middle uncovers no edge.
  auto& picture = ui.Image("PalomirBackground", canvas, {1080 + 2 * BackgroundMove, 1920}, {}, PalomirSky);
  Interface::Draw(picture, "panel");
  // The haze is a child of the picture, so it slides along without a mover of its own.
  auto& haze = ui.Image("PalomirBackgroundBlur", *picture.Rectangle(), {1080 + 2 * BackgroundMove, 1920}, {},
                        PalomirHaze);
  Interface::Draw(haze, "panel");
  auto& group = haze.Owner().Add<Engine::Widgets::CanvasGroup>();
  group.alpha = 0;
  // The movers slide from (0, 0), so the character stands in a holder there.
  RectTransform& characterCanvas = ui.Fill("PalomirCharacterCanvas", canvas);
  auto& character = ui.Image("PalomirCharacter", characterCanvas, {420, 560}, {0, 200}, Engine::Color::White());
  Interface::Draw(character, "piggy_bank");
  for (auto* image : {&picture, &haze, &character}) image->takesPointer = false;

  auto& move = picture.Owner().Add<UI::BackGroundImageMoveController>();
  move.imageCanvas = picture.Rectangle();
  move.moveCount = BackgroundMove;
  move.duration = BackgroundSeconds;
  auto& characterMove = characterCanvas.Owner().Add<UI::BackGroundImageMoveController>();
  characterMove.imageCanvas = &characterCanvas;
  // The character moves 60 units per page against the picture's 120, which gives a sense of depth.
  characterMove.moveCount = BackgroundMove / 2;
  characterMove.duration = BackgroundSeconds;
  auto& blur = haze.Owner().Add<UI::BackGroundImageBlurController>();
  blur.imageCanvasGroup = &group;
  blur.duration = BackgroundSeconds;
  // The strip gets these pointers in every edition; what differs is whether the objects are
  // active.
  strip._backGroundImageMoveController = &move;
  strip._characterImageMoveController = &characterMove;
  strip._backGroundImageBlurController = &blur;

  const bool palomir = Asset<Core::UserData>("UserData").GameType() == Enums::GameType::Palomir;
  picture.Owner().SetActive(palomir);
  characterCanvas.Owner().SetActive(palomir);
}

// One bar button: a shadow, a background and the icon (the parts the
// Palomir layout moves; the Tavolin layout moves the icon alone), and its
// title, shown while its page is. A tap switches the strip to `page`.
RectTransform& AddBarButton(Interface& ui, RectTransform& bar, UI::BottomRowController& row, UI::PageScroller& strip,
                            int page) {
  // `page` indexes the array directly, so it must be 0, 1 or 2. The centres come out at -360, 0
  // and 360, which divides the 1080-wide bar into equal thirds.
  const BarButtonLook& look = BarButtons[page];
  RectTransform& rect = ui.Rect(look.name, bar, BarButtonSize, {(page - 1) * BarButtonStep, 0});
  AddTouchSurface(ui, rect);
  auto& shadow = ui.Image(look.name + "Shadow", rect, {150, 150}, {0, -5}, Engine::Color{0, 0, 0, 0.25f});
  Interface::Draw(shadow, "circle");
  auto& background = ui.Image(look.name + "Bg", rect, {150, 150}, {0, -5}, Engine::Color{1, 1, 1, 0.15f});
  Interface::Draw(background, "circle");
  auto& icon = ui.Image(look.name + "Icon", rect, {150, 150}, {0, -5}, Engine::Color{1, 1, 1, 0.3f});
  Interface::Draw(icon, look.icon);
  auto& title = ui.Label(look.name + "Title", rect, {300, 50}, {0, -80}, look.title, 34);
  title.color = Engine::Color::White();
  // This turns off the text component and leaves its object active.
  title.SetEnabled(false);
  // The visible parts ignore the pointer, so a tap goes to the clear surface that covers the whole
  // button.
  for (auto* image : {&shadow, &background, &icon}) image->takesPointer = false;

  auto& button = rect.Owner().Add<UI::ButtonWithJumpAnimation>();
  // The listener copies `page`, so each button keeps its own number after this call returns.
  button.OnClick().AddSceneListener(strip, [page](auto& on) { on.OnScrollButtonClicked(page); });
  // Components for both layouts go on the same object and point at the same icon and title,
  // whichever edition runs.
  auto& palomir = rect.Owner().Add<UI::BottomRowButton>();
  palomir.icon = &icon.Owner();
  palomir.buttonShadow = &shadow.Owner();
  palomir.buttonBG = &background.Owner();
  palomir.titleText = &title;
  palomir.shouldEnableButtonTexts = true;
  palomir.iconUpEnable = true;
  // The black and red fields get the same sprite, so changing from one to the other looks the same
  // on screen.
  palomir.iconSpriteBlack = palomir.iconSpriteRed = icon.sprite;
  palomir.buttonShadowİconSpriteBlack = palomir.buttonShadowİconSpriteRed = shadow.sprite;
  auto& tavolin = rect.Owner().Add<UI::BottomRowButton_Tavolin_v2>();
  tavolin.icon = &icon.Owner();
  tavolin.titleText = &title;
  tavolin.shouldEnableButtonTexts = true;
  tavolin.iconUpEnable = true;
  // Both lists grow by one entry per call, so a button's index equals its page as long as the
  // pages are added in order.
  row.buttons_Palomir.emplace_back(&palomir);
  row.buttons_Tavolin_v2.emplace_back(&tavolin);
  return rect;
}

// Returns the home page's button.
RectTransform& AddBottomRow(Interface& ui, RectTransform& canvas, UI::PageScroller& strip) {
  auto& panel = ui.Image("BottomRow", canvas, BarSize, {}, BarColor);
  Interface::Draw(panel, "panel");
  RectTransform& bar = *panel.Rectangle();
  // Raising the centre by half the height, 90 units, rests the bar on the bottom edge of the
  // screen.
  Interface::Pin(bar, {0.5f, 0}, {0, BarSize.y / 2});
  auto& row = bar.Owner().Add<UI::BottomRowController>();
  row.userData = &Asset<Core::UserData>("UserData");
  // Made before the buttons, so the highlight lies behind them. It is 20 units wider than a
  // button.
  auto& highlight = ui.Image("SubSelectedBg", bar, {BarButtonSize.x + 20, BarSize.y - 20}, {}, HighlightColor);
  Interface::Draw(highlight, "rounded_square");
  highlight.takesPointer = false;
  row.SubSelectedBg = highlight.Rectangle();
  row.SubSelectedBgMoveEnable = true;
  std::vector<RectTransform*> buttons;
  for (int page = 0; page < static_cast<int>(BarButtons.size()); ++page) {
    // These stops repeat the formula AddBarButton uses for its centres. Change both together, or
    // the highlight will stop beside its button.
    row.position.emplace_back((page - 1) * BarButtonStep, 0);
    buttons.push_back(&AddBarButton(ui, bar, row, strip, page));
  }
  RectTransform* leaderboard = buttons.back();
  strip.bottomRowController = &row;

  // Both marks hang on the leaderboard button and are made after its icon, so they lie on top of
  // it. The strip receives their objects.
  auto& lock = ui.Image("LeaderboardLockIcon", *leaderboard, {70, 70}, {60, 50}, Engine::Color::White());
  Interface::Draw(lock, "icon_lock");
  auto& hint = ui.Image("LeaderboardHintIcon", *leaderboard, {50, 50}, {60, 60}, Engine::Color{0.9f, 0.2f, 0.2f, 1});
  Interface::Draw(hint, "badge");
  for (auto* image : {&lock, &hint}) image->takesPointer = false;
  strip.LockIcon = &lock.Owner();
  strip.HintIcon = &hint.Owner();
  // Index 1 is the home entry of BarButtons.
  return *buttons[1];
}

// The top row: the lives side and the profile side, switched by the page.
RectTransform& AddTopRow(Interface& ui, RectTransform& canvas, UI::PageScroller& strip, UI::MainMenuManager& menu) {
  RectTransform& row = ui.Rect("TopRowContainer", canvas, TopRowSize);
  // Lowering the centre by half the height, 130 units, sets the row against the top edge.
  Interface::Pin(row, {0.5f, 1}, {0, -TopRowSize.y / 2});
  // The two sides fill the same area, each under a canvas component of its own, so a whole side
  // can be turned on or off without touching its contents.
  auto& life = ui.Fill("LifeCanvas", row).Owner().Add<Engine::Widgets::Canvas>();
  auto& avatar = ui.Fill("AvatarCanvas", row).Owner().Add<Engine::Widgets::Canvas>();
  avatar.SetEnabled(false);  // the strip starts at home
  auto& controller = row.Owner().Add<UI::TopRowContainerController>();
  controller.pageScroller = &strip;
  controller.lifeCanvas = &life;
  controller.avatarCanvas = &avatar;
  controller.playerProfile = &Asset<PlayerData::PlayerProfile>("PlayerProfile");
  controller.mainMenuManager = &menu;
  controller.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  return row;
}
}  // namespace

// Makes a masked view with a taller content rectangle inside and returns the content, which is
// where the caller puts the rows. `contentHeight` is fixed here and does not follow what is added
// later.
RectTransform& AddNestedList(Interface& ui, RectTransform& page, const std::string& name, glm::vec2 size,
                             float contentHeight, UI::PageScroller* strip) {
  RectTransform& view = ui.Rect(name, page, size);
  AddTouchSurface(ui, view);
  view.Owner().Add<Engine::Widgets::RectMask>();
  RectTransform& content = ui.Rect(name + "Content", view, {size.x, contentHeight});
  Interface::Pin(content, {0.5f, 1}, {0, 0});
  // Pin measures to the centre, so the pivot is moved to the top afterwards. The content then
  // hangs from the view's top edge: one 2000 high reaches 2000 units below it.
  content.SetPivot({0.5f, 1});  // the list starts at its top
  auto& list = view.Owner().Add<UI::ScrollRectNested>();
  list.content = &content;
  list.horizontal = false;
  list.parentScrollRect = strip;
  return content;
}

// Needs a `canvas` whose object carries a CanvasScaler, since the result of the lookup is used
// directly.
MainMenuPages AddMainMenuPages(Interface& ui, Engine::Scene& scene, RectTransform& canvas, UI::MainMenuManager& menu) {
  canvas.Owner().Get<Engine::Widgets::CanvasScaler>()->widthHeightBlend = 1;

  RectTransform& stripRect = ui.Rect("PageStrip", canvas, {0, 0});
  // The strip is tied to the left edge over the full height and has no width yet. With its pivot
  // on the left, it grows to the right when it gets one.
  stripRect.SetAnchors({0, 0}, {0, 1});
  stripRect.SetPivot({0, 0.5f});
  auto& strip = stripRect.Owner().Add<UI::PageScroller>();
  strip.userData = &Asset<Core::UserData>("UserData");
  strip.levelProgress = &Asset<Levels::LevelProgress>("LevelProgress");
  strip.playerProfile = &Asset<PlayerData::PlayerProfile>("PlayerProfile");
  // The backdrop lies under the strip.
  AddPalomirBackground(ui, canvas, strip);
  // The strip had to exist before the backdrop, which registers its movers with it, so it is now
  // moved back on top.
  stripRect.MoveToLast();

  RectTransform& shop = AddPage(ui, stripRect, "ShopPage");
  RectTransform& home = AddPage(ui, stripRect, "HomePage");
  AddLeaderboardPage(ui, scene, stripRect);
  LayOutPages(stripRect);

  // The two rows are made after the strip, so they stay above the pages while these scroll
  // beneath.
  RectTransform& topRow = AddTopRow(ui, canvas, strip, menu);
  RectTransform& homeButton = AddBottomRow(ui, canvas, strip);
  return {shop, home, topRow, strip, homeButton};
}

}  // namespace Vessik::Scenes
