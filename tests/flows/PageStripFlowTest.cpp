// The main menu's strip of pages as a finger meets it on a 1440×2560 phone
// (the menu canvas follows the 1920-unit reference height, so a pixel is
// 0.75 canvas units and a page 1080 units): drags that turn the page or
// fall back, the ends of the strip, the bottom bar, the leaderboard's lock
// and first-visit avatar popup, and lists inside a page that hand cross
// drags to the strip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "InLevelFixture.h"
#include "level/FailStatusHolder.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "social/PlayerProfile.h"
#include "ui/PageScroller.h"
#include "ui/ScrollRectNested.h"

namespace Vessik::Testing {
namespace {

using Engine::Widgets::RectTransform;

constexpr float Page = 1080;  // canvas units
constexpr float Frame = 1.0f / 60;

class PageStripFlowTest : public InLevelFixture {
 protected:
  void StartMenu(int level, const std::string& edition = "tavolin") {
    TestGameOptions options;
    options.edition = edition;
    harness = std::make_unique<TestGame>(options);
    Engine::Screen::State().SetSize(1440, 2560);
    analytics = &Engine::Services::RecordingAnalytics::Install(game());
    Scenes::StartGame(game());
    Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(level);
    // Not the run's first menu, so no offer opens itself over the strip.
    Asset<Levels::FailStatusHolder>("FailStatusHolder").SetIsFirstLoad(false);
    const std::string menu = edition == "palomir" ? "mainMenuPalomir" : "mainMenuTavolin";
    ASSERT_TRUE(harness->StepUntil([&] { return game().Scenes().FindByName(menu) != nullptr; }, 600));
    harness->StepFrames(2);
  }
  UI::PageScroller& Strip() { return *Named("PageStrip").Get<UI::PageScroller>(); }
  RectTransform& RectNamed(const std::string& name) { return static_cast<RectTransform&>(Named(name).transform()); }
  float StripX() { return RectNamed("PageStrip").AnchoredPosition().x; }
  // Seconds until the strip rests on `page`.
  float SecondsToRestOn(int page) {
    float seconds = 0;
    while (std::abs(StripX() + page * Page) > 0.01f && seconds < 3) {
      harness->StepFrames(1);
      seconds += Frame;
    }
    return seconds;
  }
  void GoTo(const std::string& button, int page) {
    ASSERT_TRUE(harness->Tap(button));
    harness->StepSeconds(1.1);  // half a second a page
    ASSERT_EQ(Strip().CurrentIndex(), page);
    ASSERT_FLOAT_EQ(StripX(), -page * Page);
  }
  int PageChanges(int from, int to) {
    return harness->logs().Count(Engine::LogLevel::Info,
                                 "Page changing from " + std::to_string(from) + " to " + std::to_string(to));
  }
};

TEST_F(PageStripFlowTest, TheMenuOpensOnHomeOneScreenWideAndSaysSo) {
  StartMenu(1);
  EXPECT_EQ(Strip().CurrentIndex(), 1);
  EXPECT_FLOAT_EQ(StripX(), -Page);
  EXPECT_FLOAT_EQ(RectNamed("PageStrip").SizeDelta().x, 3 * Page);
  EXPECT_FLOAT_EQ(RectNamed("HomePage").size().x, Page);
  EXPECT_TRUE(Named("ShopPage").IsActive());
  EXPECT_EQ(Sent("navigate_home"), 1);
}

// A 200-pixel drag is 0.139 of a page, past the threshold: the rest, 0.861
// page, takes 0.431 s of real time, however the game's clock runs.
class PageTurnAtTimeScale : public PageStripFlowTest, public ::testing::WithParamInterface<float> {};

TEST_P(PageTurnAtTimeScale, ADragOfTwoHundredPixelsTurnsToTheNextPageInTheRemainingShareOfHalfASecond) {
  StartMenu(5);
  Engine::Time::SetScale(GetParam());
  ASSERT_TRUE(harness->DragBy("HomePage", {-200, 0}));
  EXPECT_EQ(Strip().CurrentIndex(), 2);
  EXPECT_EQ(PageChanges(1, 2), 1);
  EXPECT_EQ(Sent("navigate_leaderboard"), 1);
  // The release frame has already stepped the snap once.
  EXPECT_NEAR(SecondsToRestOn(2) + Frame, 0.431f, 1.5f * Frame);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, PageTurnAtTimeScale, ::testing::Values(1.0f, 0.0f));

TEST_F(PageStripFlowTest, AShortDragEitherWayFallsBackToThePageItWasOn) {
  StartMenu(5);
  for (float pixels : {-100.0f, 100.0f}) {
    SCOPED_TRACE(pixels);
    harness->logs().Clear();
    ASSERT_TRUE(harness->DragBy("HomePage", {pixels, 0}));
    EXPECT_EQ(Strip().CurrentIndex(), 1);
    EXPECT_EQ(PageChanges(1, 1), 1);
    EXPECT_NEAR(SecondsToRestOn(1) + Frame, 0.5f * 75 / Page, 1.5f * Frame);
  }
  EXPECT_EQ(Sent("navigate_shop") + Sent("navigate_leaderboard"), 0);
}

TEST_F(PageStripFlowTest, MovesPastAnEndAreDroppedWholeNotStoppedAtTheEdge) {
  StartMenu(5);
  // A flick from home that would overshoot the shop in one frame moves nothing.
  ASSERT_TRUE(harness->DragBy("HomePage", {1.2f * 1440, 0}, 1));
  EXPECT_EQ(Strip().CurrentIndex(), 1);
  EXPECT_FLOAT_EQ(StripX(), -Page);
  // Steps of 0.12 page: the last one would pass the shop's edge, so the
  // strip stops 0.04 page short of it, and the release goes one page on.
  ASSERT_TRUE(harness->DragBy("HomePage", {1.2f * 1440, 0}, 10));
  EXPECT_EQ(Strip().CurrentIndex(), 0);
  SecondsToRestOn(0);
  // The shop page dragged further out does nothing.
  harness->logs().Clear();
  ASSERT_TRUE(harness->DragBy("ShopPage", {200, 0}));
  EXPECT_EQ(Strip().CurrentIndex(), 0);
  EXPECT_FLOAT_EQ(StripX(), 0);
  EXPECT_EQ(PageChanges(0, 0), 1);
}

TEST_F(PageStripFlowTest, ADragOfOneAndAHalfPagesFromTheShopTurnsOnlyOnePage) {
  StartMenu(5);
  GoTo("ShopButton", 0);
  ASSERT_TRUE(harness->DragBy("ShopPage", {-1.6f * 1440, 0}, 40));
  EXPECT_EQ(Strip().CurrentIndex(), 1);
  EXPECT_EQ(PageChanges(0, 1), 1);
  EXPECT_NEAR(SecondsToRestOn(1) + Frame, 0.3f, 1.5f * Frame);
}

// The Tavolin bar: the shown page's icon is large, raised, opaque and
// titled; the others small, lowered, dimmed and untitled.
TEST_F(PageStripFlowTest, BarTapsSwitchPagesAndTheShownPagesButtonStandsOut) {
  StartMenu(5);
  Asset<PlayerData::PlayerProfile>("PlayerProfile").SetIsSelectAvatar(true);
  analytics->Clear();
  const std::string buttons[] = {"ShopButton", "HomeButton", "LeaderboardButton"};
  const std::string events[] = {"navigate_shop", "navigate_home", "navigate_leaderboard"};
  for (int page : {0, 2, 1}) {
    SCOPED_TRACE(page);
    GoTo(buttons[page], page);
    EXPECT_EQ(Sent(events[page]), 1);
    EXPECT_EQ(RectNamed("SubSelectedBg").AnchoredPosition(), glm::vec2((page - 1) * 360.0f, 0));
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(buttons[i]);
      RectTransform& icon = RectNamed(buttons[i] + "Icon");
      const bool shown = i == page;
      EXPECT_EQ(icon.SizeDelta(), shown ? glm::vec2(200, 200) : glm::vec2(150, 150));
      EXPECT_EQ(icon.AnchoredPosition(), shown ? glm::vec2(0, 55) : glm::vec2(0, -5));
      EXPECT_FLOAT_EQ(icon.Owner().Get<Engine::Widgets::Image>()->color.a, shown ? 1.0f : 0.3f);
      EXPECT_EQ(Named(buttons[i] + "Title").Get<Engine::Widgets::Text>()->IsEnabled(), shown);
    }
  }
}

struct LeaderboardVisit {
  int level;
  bool lock, hint, avatarPopup;
};

class LeaderboardVisitFlowTest : public PageStripFlowTest, public ::testing::WithParamInterface<LeaderboardVisit> {};

TEST_P(LeaderboardVisitFlowTest, TheLeaderboardIsLockedBelowLevelFourAndItsFirstVisitAsksForAnAvatarOnce) {
  const LeaderboardVisit visit = GetParam();
  StartMenu(visit.level);
  auto& profile = Asset<PlayerData::PlayerProfile>("PlayerProfile");
  EXPECT_EQ(Shown("LeaderboardLockIcon"), visit.lock);
  EXPECT_EQ(Shown("LeaderboardHintIcon"), visit.hint);
  EXPECT_TRUE(Named("LifeCanvas").Get<Engine::Widgets::Canvas>()->IsEnabled());
  EXPECT_FALSE(Named("AvatarCanvas").Get<Engine::Widgets::Canvas>()->IsEnabled());

  GoTo("LeaderboardButton", 2);
  EXPECT_EQ(IsOpen("AvatarSelectionPopup"), visit.avatarPopup);
  EXPECT_EQ(profile.IsSelectAvatar(), visit.avatarPopup);
  EXPECT_FALSE(Named("LifeCanvas").Get<Engine::Widgets::Canvas>()->IsEnabled());
  EXPECT_TRUE(Named("AvatarCanvas").Get<Engine::Widgets::Canvas>()->IsEnabled());
  EXPECT_EQ(Shown("LeaderboardLockIcon"), visit.lock);
  EXPECT_FALSE(Shown("LeaderboardHintIcon"));
  if (visit.avatarPopup) {
    ASSERT_TRUE(harness->TapWhenShown("AvatarSelectionPopupClose"));
    harness->StepSeconds(0.5);
    EXPECT_FALSE(IsOpen("AvatarSelectionPopup"));
  }

  // Home and back again: the popup does not come back.
  GoTo("HomeButton", 1);
  EXPECT_TRUE(Named("LifeCanvas").Get<Engine::Widgets::Canvas>()->IsEnabled());
  GoTo("LeaderboardButton", 2);
  EXPECT_FALSE(IsOpen("AvatarSelectionPopup"));
  EXPECT_TRUE(harness->Tap("InviteButton")) << "the page takes touches";
}

INSTANTIATE_TEST_SUITE_P(Levels, LeaderboardVisitFlowTest,
                         ::testing::Values(LeaderboardVisit{3, true, false, false},
                                           LeaderboardVisit{4, false, true, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The leaderboard's boards scroll up and down only: a drag mostly across
// turns the page, one mostly along scrolls the boards.
TEST_F(PageStripFlowTest, AListInsideAPageHandsCrossDragsToTheStripAndScrollsAlongItsOwnAxis) {
  StartMenu(5);
  Asset<PlayerData::PlayerProfile>("PlayerProfile").SetIsSelectAvatar(true);
  GoTo("LeaderboardButton", 2);
  RectTransform& boards = RectNamed("LeaderboardListContent");
  const float top = boards.AnchoredPosition().y;
  harness->logs().Clear();

  ASSERT_TRUE(harness->DragBy("LeaderboardList", {30, 5}, 3));
  EXPECT_EQ(PageChanges(2, 2), 1) << "the strip took the drag and fell back";
  EXPECT_FLOAT_EQ(boards.AnchoredPosition().y, top);
  SecondsToRestOn(2);

  harness->logs().Clear();
  ASSERT_TRUE(harness->DragBy("LeaderboardList", {5, 30}, 3));
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Info, "Page changing"), 0);
  EXPECT_FLOAT_EQ(StripX(), -2 * Page);
  // The finger's last 20 pixels are 15 units; the list glides on after the release.
  EXPECT_GE(boards.AnchoredPosition().y, top + 0.75f * 20);
}

TEST_F(PageStripFlowTest, APalomirBackgroundSlidesAndBlursWithThePage) {
  StartMenu(5, "palomir");
  RectTransform& picture = RectNamed("PalomirBackground");
  auto& haze = *Named("PalomirBackgroundBlur").Get<Engine::Widgets::CanvasGroup>();
  struct Step {
    std::string button;
    int page;
    float x, characterX, alpha;
  };
  for (const Step& step : {Step{"ShopButton", 0, 120, 60, 1}, Step{"HomeButton", 1, 0, 0, 0},
                           Step{"LeaderboardButton", 2, -120, -60, 1}}) {
    SCOPED_TRACE(step.page);
    GoTo(step.button, step.page);
    EXPECT_FLOAT_EQ(picture.AnchoredPosition().x, step.x);
    EXPECT_EQ(RectNamed("PalomirCharacterCanvas").AnchoredPosition(), glm::vec2(step.characterX, 0));
    EXPECT_EQ(RectNamed("PalomirCharacter").AnchoredPosition(), glm::vec2(0, 200));
    EXPECT_FLOAT_EQ(haze.alpha, step.alpha);
    // The Palomir bar moves the shown button's icon, shadow and background together.
    for (const std::string part : {"Icon", "Shadow", "Bg"}) {
      SCOPED_TRACE(part);
      EXPECT_EQ(RectNamed(step.button + part).SizeDelta(), glm::vec2(200, 200));
      EXPECT_EQ(RectNamed(step.button + part).AnchoredPosition(), glm::vec2(0, 55));
      const std::string other = step.page == 1 ? "ShopButton" : "HomeButton";
      EXPECT_EQ(RectNamed(other + part).SizeDelta(), glm::vec2(150, 150));
      EXPECT_EQ(RectNamed(other + part).AnchoredPosition(), glm::vec2(0, -5));
    }
  }
}

TEST_F(PageStripFlowTest, TheTavolinMenuKeepsItsPlainBackground) {
  StartMenu(5);
  EXPECT_FALSE(Shown("PalomirBackground"));
  GoTo("ShopButton", 0);
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Warning), 0);
}

TEST(NestedListTest, AListWithoutAStripSaysSoAndKeepsEveryDragToItself) {
  TestGame harness;
  Engine::Scene* scene = harness.StartScene("loader");
  ASSERT_TRUE(scene);
  auto& view = scene->CreateObject("StrayList", std::make_unique<RectTransform>());
  auto& content = scene->CreateObject("StrayListContent", std::make_unique<RectTransform>(), &view.transform());
  auto& list = view.Add<UI::ScrollRectNested>();
  list.content = static_cast<RectTransform*>(&content.transform());
  list.horizontal = false;
  harness.StepFrames(1);
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Warning, "Nested list StrayList has no page strip"), 1);
  Engine::PointerEvent drag;
  drag.pressPosition = {0, 0};
  drag.position = {30, 5};
  drag.delta = {30, 5};
  list.OnDragStart(drag);
  list.OnDrag(drag);
  list.OnDragEnd(drag);
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Vessik::Testing
