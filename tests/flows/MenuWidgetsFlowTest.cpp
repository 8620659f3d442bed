// What the player has, as the menu and the level show it: the gold counter
// climbing and dropping, the life and star counters, the level and app-name
// texts, the level-info header with its bar, the top row below the unsafe
// edges, the banner's room, the beating play button, and the leaderboard
// page's tabs and board width.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "InLevelFixture.h"
#include "economy/Resource.h"
#include "platform/input/InputState.h"
#include "platform/services/AppInfoService.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/TabGroup.h"

namespace Vessik::Testing {
namespace {

using Engine::Widgets::RectTransform;

// Changes the economy and level assets directly and reads the result back from the widgets by
// object name, so a passing test shows that a change reached the screen. Tests that depend on the
// screen's shape begin with StartOn, because the size has to be in place before the menu is built.
class MenuWidgetsFlowTest : public InLevelFixture {
 protected:
  // As Start, on a screen of `width` × `height` pixels whose safe area is
  // `safeHeight` tall, at `dpi` dots per inch.
  void StartOn(int level, int width, int height, float safeHeight, float dpi = 420) {
    // Destroys the old game before the new one is made. Assigning alone would build the second
    // game while the first still lives, and then run the first one's destructor after the new one
    // is set up.
    harness.reset();
    harness = std::make_unique<TestGame>();
    auto& screen = Engine::Screen::State();
    screen.SetSize(width, height);
    // Centres the safe area, so the unsafe height splits evenly: 2340 with 2223 safe leaves 58.5
    // pixels at the top and at the bottom.
    screen.safeArea = {0, (static_cast<float>(height) - safeHeight) / 2, static_cast<float>(width), safeHeight};
    screen.density = dpi;
    // Installed before the game starts, so the recorder is there for events sent during start-up.
    // The pointer has to move to the new game's recorder, as the game it was taken from is gone.
    analytics = &Engine::Services::RecordingAnalytics::Install(game());
    Scenes::StartGame(game());
    // Set before the frames are stepped, so the menu comes up at this level already.
    Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(level);
    ASSERT_TRUE(harness->StepUntil([&] { return game().Scenes().FindByName("mainMenuTavolin") != nullptr; }, 600));
    harness->StepFrames(2);
  }
  // The cast is unchecked: the name must belong to a UI object, whose transform is a
  // RectTransform.
  RectTransform& RectOf(const std::string& name) { return *static_cast<RectTransform*>(&Named(name).transform()); }
  Economy::Resource& Gold() { return Asset<Economy::Resource>("Gold"); }
  // The gold counter's texts, each time it changes, until it shows `last` (at most 10 s).
  std::vector<std::string> Climb(const std::string& last, std::vector<double>* times = nullptr) {
    // Holds changes alone: the text shown on entry is not recorded, and a counter already at
    // `last` gives an empty list. On a timeout the texts seen so far are returned, so the caller's
    // comparison prints where the climb stopped.
    std::vector<std::string> seen;
    std::string shown = TextOf("GoldCounterText");
    for (int frame = 0; frame < 600 && shown != last; ++frame) {
      harness->StepFrames(1);
      std::string now = TextOf("GoldCounterText");
      if (now == shown) continue;
      shown = now;
      seen.push_back(now);
      if (times) times->push_back(Engine::Time::GameTimePrecise());
    }
    return seen;
  }
  // The mean of the four corners with z dropped, which the tests hand to touch and mouse input as
  // a screen position.
  glm::vec2 CentreOf(const std::string& name) {
    glm::vec3 sum(0.0f);
    for (const glm::vec3& corner : RectOf(name).WorldCorners()) sum += corner;
    return {sum.x / 4, sum.y / 4};
  }
  float ScaleOf(const std::string& name) { return Named(name).transform().LocalScale().x; }
};

TEST_F(MenuWidgetsFlowTest, TheGoldCounterClimbsByTheLargestStepThatLeavesAtMostTenAndDropsAtOnce) {
  Start(5);
  Gold().SetAmount(100);
  // No frame is stepped between the change and this read, so the drop has to reach the text within
  // SetAmount.
  EXPECT_EQ(TextOf("GoldCounterText"), "100") << "a drop shows at once";

  Gold().SetAmount(350);
  std::vector<double> times;
  // With 250 to go the counter moves by 100 twice, then covers the last 50 by tens, which makes
  // seven texts.
  EXPECT_EQ(Climb("350", &times), (std::vector<std::string>{"200", "300", "310", "320", "330", "340", "350"}));
  // A step may come late by part of a frame but not early; the 1e-6 allows for rounding in the
  // time differences.
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.1 - 1e-6) << i;

  Gold().SetAmount(20);
  EXPECT_EQ(TextOf("GoldCounterText"), "20");

  struct Case {
    int to;
    std::vector<std::string> texts;
  };
  // Each row starts from 0 and shows where the step size changes. With 110 to go the first step is
  // 100 and the last 10; with 105 to go the counter takes tens up to 100 and then ones. From 1.40K
  // the remaining 100 goes by tens.
  const std::vector<Case> cases = {
      {1500, {"1.00K", "1.10K", "1.20K", "1.30K", "1.40K", "1.41K", "1.42K", "1.43K", "1.44K", "1.45K", "1.46K",
              "1.47K", "1.48K", "1.49K", "1.50K"}},
      {105, {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "101", "102", "103", "104", "105"}},
      {110, {"100", "110"}},
  };
  for (const auto& [to, texts] : cases) {
    // A drop shows at once, so this puts the counter back to 0 and each climb starts from the same
    // place, whatever the row before left.
    Gold().SetAmount(0);
    ASSERT_EQ(TextOf("GoldCounterText"), "0");
    Gold().SetAmount(to);
    EXPECT_EQ(Climb(texts.back()), texts) << to;
  }
}

TEST_F(MenuWidgetsFlowTest, TheGoldCounterStandsStillAtTimeScaleZeroAndAPausedLevelShowsAChangeAtOnce) {
  Start(5);
  Gold().SetAmount(100);
  Engine::Time::SetScale(0);
  Gold().SetAmount(350);
  harness->StepSeconds(1);
  EXPECT_EQ(TextOf("GoldCounterText"), "100");
  Engine::Time::SetScale(1);
  // Seven texts means the whole climb from 100 was still to come: the second at scale 0 used up
  // none of it.
  EXPECT_EQ(Climb("350").size(), 7u);

  Play();
  ASSERT_TRUE(harness->Tap("PauseButton"));
  ASSERT_TRUE(Opened("PausePopup"));
  ASSERT_TRUE(IsPaused());
  Gold().SetAmount(1234);
  // Read without a frame stepped, unlike a climb, which would pass through 1.00K first.
  EXPECT_EQ(TextOf("GoldCounterText"), "1.23K");
  ASSERT_TRUE(harness->Tap("PausePopupClose"));
  harness->StepSeconds(0.5);
  EXPECT_EQ(TextOf("GoldCounterText"), "1.23K") << "the climb state was left alone, so nothing climbs";
}

TEST_F(MenuWidgetsFlowTest, TheMenuShowsTheAppsNameTheLevelTheLivesAndTheStars) {
  Start(5);
  Asset<Economy::Resource>("Lives").SetAmount(3);
  Asset<Economy::Resource>("LevelStars").SetAmount(12);
  EXPECT_EQ(TextOf("AppNameText"), "Tavolin");
  EXPECT_EQ(Engine::Services::AppInfoService::Current().VersionText(), "v1.4.2");
  EXPECT_EQ(TextOf("LevelText"), "Level 5");
  EXPECT_EQ(TextOf("LivesCounterText"), "3");
  EXPECT_EQ(TextOf("StarCounterText"), "<sprite=0>12");
  Asset<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(6);
  // The label has to follow a change of level while the menu is already open; the popup title
  // below reads the same new level.
  EXPECT_EQ(TextOf("LevelText"), "Level 6");

  ASSERT_TRUE(harness->Tap("PlayButton"));
  ASSERT_TRUE(Opened("PowerUpChoicePopupPreGame"));
  EXPECT_EQ(TextOf("PowerUpChoicePopupPreGameTitle"), "Level 6");
  harness->StepFrames(1);
  auto& title = *Named("PowerUpChoicePopupPreGameTitle").Get<Engine::Widgets::Text>();
  // The plate is the text's width plus 80, with the text counted as at least 240, so a short title
  // still gets a plate 320 wide.
  EXPECT_FLOAT_EQ(RectOf("PowerUpChoicePopupPreGameTitlePlate").size().x,
                  std::max(title.PreferredWidth(), 240.0f) + 80)
      << "the title plate fits its text";
}

TEST_F(MenuWidgetsFlowTest, TheLevelInfoHeaderShowsTheEditionTheLevelAndItsPlaceInTheHundred) {
  struct Case {
    int level;
    float fill;
  };
  // The fill is the level's remainder by 100, as a fraction: 250 leaves 50 and gives 0.5, while
  // 100 leaves 0 and shows an empty bar rather than a full one.
  for (const auto& [level, fill] : {Case{1, 0.01f}, Case{100, 0.0f}, Case{250, 0.5f}}) {
    Start(level);
    Play();
    EXPECT_FLOAT_EQ(Named("LevelInfoBar").Get<Engine::Widgets::Image>()->FillAmount(), fill) << level;
    EXPECT_EQ(TextOf("LevelInfoText"), "Level " + std::to_string(level));
    EXPECT_EQ(TextOf("LevelInfoHeaderText"), "Tavolin");
    EXPECT_EQ(Named("LevelInfoImage").Get<Engine::Widgets::Image>()->sprite->name, "powerup_hint");
  }
}

TEST_F(MenuWidgetsFlowTest, TheTopRowMovesDownByTheUnsafeHeightInCanvasUnits) {
  StartOn(5, 1080, 2340, 2223);
  // The unsafe height is 2340 - 2223 = 117 pixels, both edges together. At 2340 / 1920 = 1.21875
  // pixels to a canvas unit that is 96 units, and negative y is down.
  EXPECT_NEAR(RectOf("TopRow").AnchoredPosition().y, -96, 1e-3);
  StartOn(5, 1080, 1920, 1920);
  EXPECT_FLOAT_EQ(RectOf("TopRow").AnchoredPosition().y, 0);
}

TEST_F(MenuWidgetsFlowTest, TheLevelsPlayAreaLeavesTheBannersHeightFree) {
  struct Case {
    int height;
    float bottom;
  };
  // Both rows are the same 180 pixels: at height 2400 a canvas unit is 1.25 pixels, so 180 / 1.25
  // = 144.
  for (const auto& [height, bottom] : {Case{1920, 180}, Case{2400, 144}}) {
    StartOn(5, 1080, height, static_cast<float>(height));
    Play();
    EXPECT_FLOAT_EQ(RectOf("BannerArea").OffsetMin().y, bottom) << height;
    EXPECT_FLOAT_EQ(RectOf("BannerArea").OffsetMin().x, 0);
    EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Info, "<color=cyan>Screen dpi:420</color>"));
  }
}

TEST_F(MenuWidgetsFlowTest, ThePlayButtonBeatsOnRealTimeHoldsUnderAPressAndStartsAgainOnRelease) {
  Start(5);
  // With game time stopped, whatever still moves in this test runs on real time.
  Engine::Time::SetScale(0);
  auto& input = Engine::PlayerInput::State();
  constexpr int Finger = 4;
  input.SetTouch(Finger, CentreOf("PlayButton"));
  harness->StepSeconds(0.5);
  std::vector<float> held;
  // Four samples over a second: a beat still running would change the scale by about 0.03 between
  // them.
  for (int i = 0; i < 4; ++i) {
    harness->StepSeconds(0.25);
    held.push_back(ScaleOf("PlayButton"));
  }
  for (float scale : held) EXPECT_NEAR(scale, 1.1f, 1e-4f) << "the press holds the beat at the press's size";
  // Off the button, straight up so the page strip stays: the strip's drag
  // takes the press away there, a frame before the finger lifts, so there
  // is no click, and the beat starts again from its own size.
  input.SetTouch(Finger, CentreOf("PlayButton") + glm::vec2(0, 300));
  harness->StepFrames(1);
  input.ReleaseTouch(Finger);
  harness->StepFrames(1);
  EXPECT_FALSE(IsOpen("PowerUpChoicePopupPreGame"));
  // One frame has already passed since the release, so it is taken off to land on 0.375 s, halfway
  // up. The beat takes 0.75 s from 1.0 to 1.1 and as long back.
  harness->StepSeconds(0.375 - 1.0 / 60);
  EXPECT_NEAR(ScaleOf("PlayButton"), 1.05f, 0.005f);
  harness->StepSeconds(0.375);
  EXPECT_NEAR(ScaleOf("PlayButton"), 1.1f, 0.005f);
  harness->StepSeconds(0.75);
  EXPECT_NEAR(ScaleOf("PlayButton"), 1.0f, 0.005f);
  harness->StepSeconds(0.375);
  EXPECT_NEAR(ScaleOf("PlayButton"), 1.05f, 0.01f) << "and beats again";
  Engine::Time::SetScale(1);
}

TEST_F(MenuWidgetsFlowTest, TheLeaderboardTabsShowOneBoardAtATime) {
  Start(7);
  ASSERT_TRUE(harness->Tap("LeaderboardButton"));
  harness->StepSeconds(0.6);  // the strip slides one page
  ASSERT_TRUE(harness->TapWhenShown("AvatarSelectionPopupClose"));  // the first visit from level 4 on
  harness->StepSeconds(0.5);
  auto* tabs = Named("BoardTabs").Get<UI::TabGroup>();
  EXPECT_TRUE(Shown("WorldBoard"));
  EXPECT_FALSE(Shown("CountryBoard"));
  EXPECT_EQ(Named("WorldTabButton").Get<Engine::Widgets::Image>()->color, tabs->selectedColor);
  EXPECT_EQ(Named("CountryTabButton").Get<Engine::Widgets::Image>()->color, tabs->normalColor);

  ASSERT_TRUE(harness->Tap("CountryTabButton"));
  EXPECT_TRUE(Shown("CountryBoard"));
  EXPECT_FALSE(Shown("WorldBoard"));
  EXPECT_EQ(Named("CountryTabButton").Get<Engine::Widgets::Image>()->color, tabs->selectedColor);
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Info, "Select tab CountryTabButton"));

  ASSERT_TRUE(harness->Tap("WorldTabButton"));
  EXPECT_TRUE(Shown("WorldBoard"));
  EXPECT_FALSE(Shown("CountryBoard"));

  // A mouse over a tab lights it up; over the selected one, nothing changes; away, the looks come back.
  auto colorOf = [&](const std::string& name) { return Named(name).Get<Engine::Widgets::Image>()->color; };
  auto& input = Engine::PlayerInput::State();
  input.SetMousePosition(CentreOf("CountryTabButton"));
  harness->StepFrames(1);
  EXPECT_EQ(colorOf("CountryTabButton"), tabs->highlightedColor);
  // Moving straight from one tab to the other checks two things in one frame: the tab left behind
  // loses its highlight, and the selected one keeps its own colour.
  input.SetMousePosition(CentreOf("WorldTabButton"));
  harness->StepFrames(1);
  EXPECT_EQ(colorOf("WorldTabButton"), tabs->selectedColor);
  EXPECT_EQ(colorOf("CountryTabButton"), tabs->normalColor);
  input.SetMousePosition(CentreOf("CountryTabButton"));
  harness->StepFrames(1);
  // Leaves the tab for a place that is no tab, so the colour must come back without another tab
  // being entered. Hovering must not have switched boards either.
  input.SetMousePosition(CentreOf("WorldBoard"));
  harness->StepFrames(1);
  EXPECT_EQ(colorOf("CountryTabButton"), tabs->normalColor);
  EXPECT_TRUE(Shown("WorldBoard"));
}

TEST_F(MenuWidgetsFlowTest, TheBoardsNarrowOnScreensTallerThanThePhonesShape) {
  struct Case {
    int width, height;
    float boardWidth;
  };
  // The board narrows with the ratio of width to height, measured against 1080 x 1920: 1000 * 1920
  // / 2340 is about 820.5. The wider 1200 x 1920 stays at 1000, so the width does not grow past
  // it.
  for (const auto& [width, height, boardWidth] : {Case{1080, 1920, 1000}, Case{1200, 1920, 1000}, Case{1080, 2340, 820.5f}}) {
    StartOn(7, width, height, static_cast<float>(height));
    ASSERT_TRUE(harness->Tap("LeaderboardButton"));
    // One frame is enough for the width, so the test does not wait for the page to slide in or
    // close a popup; the next case builds a new game anyway.
    harness->StepFrames(1);
    EXPECT_NEAR(RectOf("WorldBoard").size().x, boardWidth, 0.05f) << width << " x " << height;
  }
}

TEST_F(MenuWidgetsFlowTest, TheBadgeSwingsTheCoinTurnsAndTheHintBobsOnGameTime) {
  Start(5);
  auto angleOf = [&](const std::string& name) {
    return Engine::Transform::QuatToEuler(Named(name).transform().LocalRotation());
  };
  auto swing = [&] {
    float z = angleOf("AvatarButtonBadge").z;
    // Brings an angle given as 0 to 360 into the range around zero, so 323 reads as -37 and the
    // least and most values can be compared.
    return z > 180 ? z - 360 : z;
  };
  auto& hand = Named("PlayHintHand");
  auto bob = [&] { return hand.transform().LocalPosition().y; };
  // Over two seconds the badge swings out to 37 degrees both ways, and the hint goes up to 100 and down again.
  float least = 0, most = 0, lowest = 1000, highest = -1000;
  for (int frame = 0; frame < 120; ++frame) {
    harness->StepFrames(1);
    least = std::min(least, swing());
    most = std::max(most, swing());
    lowest = std::min(lowest, bob());
    highest = std::max(highest, bob());
  }
  // The extremes are sampled once a frame and can miss the exact peak, hence the tolerance of 1.
  EXPECT_NEAR(most, 37, 1);
  EXPECT_NEAR(least, -37, 1);
  EXPECT_NEAR(highest, 100, 1);
  EXPECT_NEAR(lowest, 60, 1) << "from where it was placed";

  Engine::Time::SetScale(0);
  float held = swing();
  float at = bob();
  glm::vec3 coin = angleOf("GoldCounterIcon");
  harness->StepSeconds(0.5);
  EXPECT_FLOAT_EQ(swing(), held);
  EXPECT_FLOAT_EQ(bob(), at);
  EXPECT_EQ(angleOf("GoldCounterIcon"), coin);
  Engine::Time::SetScale(1);
  harness->StepSeconds(0.5);
  EXPECT_NE(angleOf("GoldCounterIcon"), coin) << "the coin turns about its upright axis";
  EXPECT_NE(swing(), held);

  // A hidden hint keeps its place, and bobs on from there when it is back.
  hand.SetActive(false);
  // Taken again after hiding, since the hint has moved during the half second at scale 1.
  at = bob();
  harness->StepSeconds(0.3);
  EXPECT_FLOAT_EQ(bob(), at);
  hand.SetActive(true);
  harness->StepSeconds(0.1);
  EXPECT_NE(bob(), at);
}

}  // namespace
}  // namespace Vessik::Testing
