/*
 * Runs the lives manager in a simulated menu scene and compares lives, countdown, popups and
 * reminders with what the wall clock allows. A test first stores a number of lives and the moment
 * the life clock started, then loads the scene, and then lets time pass. StepSeconds runs the game
 * for a while, and MoveClock makes the wall clock jump. The asset pointers in the fixture belong
 * to the current launch, so a relaunch has to add the assets again before the scene is loaded.
 */
#include "economy/LifeManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "../foundation/StorageFixture.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Scene.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "support/NotificationHarness.h"
#include "ui/PopupManager.h"

namespace Vessik::Economy {
namespace {

using Engine::LogLevel;
constexpr int Minute = 60;
// Countdowns are in seconds, so a full interval is 30 * 60 = 1800.
constexpr int Interval = 30 * Minute;

// A menu scene with the lives manager over its stored assets, and the two
// lives popups. Every launch (the first and each relaunch) adds the assets
// anew on the same data folder.
class LifeManagerTest : public Testing::StorageFixture {
 protected:
  LifeManagerTest() { AddAssets(); }

  void AddAssets() {
    auto& assets = game().Assets();
    // The authored 5 counts only until an amount is stored: after Store(2, 0) and a relaunch the
    // manager starts from 2.
    lives = &assets.Add<Resource>("Lives", {{"maximum", 5}, {"amount", 5}});
    log = &assets.Add<FreeLifeLog>("FreeLifeLog");
    unlimited = &assets.Add<UnlimitedLives>("UnlimitedLives");
    progress = &assets.Add<Levels::LevelProgress>("LevelProgress", {{"currentLevel", 1}});
    assets.Add<UI::Popup>("LifePopup");
    assets.Add<UI::Popup>("LifePopupExtended");
  }

  // A popup under `key` with its canvas, panel and two buttons, as a scene builder makes it.
  static void MakePopup(Engine::Scene& scene, UI::PopupManager& popups, UI::Popup& key) {
    using Engine::Widgets::RectTransform;
    auto& root = scene.CreateObject(key.Name(), std::make_unique<RectTransform>());
    root.Add<Engine::Widgets::Canvas>();
    auto& controller = root.Add<UI::PopupController>();
    controller.popup = &key;
    controller.panel = &static_cast<RectTransform&>(root.transform());
    // The loop runs over the addresses of the controller's two button fields, so each new button
    // is written straight into its field.
    for (auto* button : {&controller.positiveButton, &controller.negativeButton}) {
      auto& object = scene.CreateObject(key.Name() + "Button", std::make_unique<RectTransform>(), &root.transform());
      object.Add<Engine::Widgets::Image>();
      *button = &object.Add<UI::ButtonWithJumpAnimation>();
    }
    // GetPopupController looks the controller up by its key, so a popup left out of this list
    // could not be found by the manager or by the helpers below.
    popups.popupControllers.emplace_back(controller);
  }

  // Loads the menu scene and runs the manager's start.
  LifeManager& StartManager() {
    game().Scenes().SetTable({{"Menu", "scenes/Menu", [this](Engine::Scene& scene) {
                                       auto& manager = scene.CreateObject("LifeManager").Add<LifeManager>();
                                       // Each load builds a new manager, so the list is emptied to
                                       // hold only what this one announces. Subscribing here,
                                       // before the first frame runs, also catches the countdowns
                                       // of its start-up.
                                       announced.clear();
                                       heardRemaining = manager.RemainingTimeChanged.Subscribe(
                                           listener, [this](int seconds) { announced.push_back(seconds); });
                                       auto& assets = game().Assets();
                                       manager.life = lives;
                                       manager.freeLifeLog = log;
                                       manager.unlimitedLives = unlimited;
                                       manager.levelProgress = progress;
                                       manager.lifePopup = &assets.Get<UI::Popup>("LifePopup");
                                       manager.lifePopupExtended = &assets.Get<UI::Popup>("LifePopupExtended");
                                       auto& popups = scene.CreateObject("Popups").Add<UI::PopupManager>();
                                       MakePopup(scene, popups, *manager.lifePopup);
                                       MakePopup(scene, popups, *manager.lifePopupExtended);
                                     }}});
    game().Scenes().Load(0);
    test.StepFrames(1);
    return *LifeManager::Instance();
  }

  // Ends the run, lets `seconds` of wall time pass while closed, starts again.
  LifeManager& ReopenAfter(double seconds) {
    test.MoveClock(seconds);
    // The clock has already moved, so the new run sees the time away at its start. AddAssets must
    // come before StartManager, because the scene builder hands the manager whatever the asset
    // pointers hold at that moment.
    Relaunch();
    AddAssets();
    return StartManager();
  }

  // The stored state of a player with `amount` lives whose clock started `ago` seconds back.
  void Store(int amount, double ago, int level = 2) {
    // The level defaults to 2 because level 1 costs no life. These setters raise their events too,
    // so tests that count changes subscribe after calling this.
    lives->SetAmount(amount);
    log->SetLastLifeConsumedDateTime(Engine::Clock::NowUtc().AddSeconds(-ago));
    progress->SetCurrentLevel(level);
  }

  static UI::PopupController& Popup(const char* key) {
    // Works only once StartManager has loaded the scene, since both the popup manager and its list
    // of controllers are built there.
    return *UI::PopupManager::Instance()->GetPopupController(&Engine::Game::Current().Assets().Get<UI::Popup>(key));
  }
  // Open, and on top at the lives popups' sorting order.
  static bool IsOpen(const char* key) {
    auto* canvas = Popup(key).Owner().Get<Engine::Widgets::Canvas>();
    return canvas->IsEnabled() && canvas->SortingOrder() == 99;
  }
  static void Press(const Engine::ObjectRef<UI::ButtonWithJumpAnimation>& button) {
    Engine::PointerEvent click;
    button->OnClick(click);
  }

  std::vector<int> announced;  // every countdown the manager of this launch announced
  Engine::Object listener;
  Engine::Connection heardRemaining;
  // Set by AddAssets for the current launch, and replaced when ReopenAfter calls it again.
  Resource* lives = nullptr;
  FreeLifeLog* log = nullptr;
  UnlimitedLives* unlimited = nullptr;
  Levels::LevelProgress* progress = nullptr;
};

TEST_F(LifeManagerTest, TakingALifeAtFullStartsTheClockAndTheNextOneDoesNotMoveIt) {
  // Nothing is stored, so the lives start at the authored 5. The first take goes from 5 to 4 and
  // starts the clock; the second goes from 4 to 3 and must leave it alone, or playing often would
  // keep pushing the next life away.
  progress->SetCurrentLevel(2);
  LifeManager& manager = StartManager();
  auto started = Engine::Clock::NowUtc();
  EXPECT_TRUE(manager.TakeOneLife());
  EXPECT_EQ(log->LastLifeConsumedDateTime(), started);
  EXPECT_EQ(manager.RemainingTime(), Interval);
  test.StepSeconds(60);
  EXPECT_TRUE(manager.TakeOneLife());
  EXPECT_EQ(log->LastLifeConsumedDateTime(), started);
  EXPECT_EQ(manager.Amount(), 3);
  // One minute of the first interval is gone: 1800 - 60 = 1740.
  EXPECT_NEAR(manager.RemainingTime(), Interval - 60, 1);
}

TEST_F(LifeManagerTest, WhileRunningOneLifeComesBackEveryThirtyMinutes) {
  Store(3, 0);
  LifeManager& manager = StartManager();
  std::vector<int> heard;
  Engine::Object listener;
  auto connection = lives->ValueChanged.Subscribe(listener, [&](int amount) { heard.push_back(amount); });
  // Stops two seconds short of the interval. The next three seconds cross it, and a further full
  // interval brings the fifth life.
  test.StepSeconds(Interval - 2);
  EXPECT_EQ(manager.Amount(), 3);
  test.StepSeconds(3);
  EXPECT_EQ(manager.Amount(), 4);
  EXPECT_NEAR(manager.RemainingTime(), Interval - 2, 1);  // a fresh interval, two seconds in
  test.StepSeconds(Interval);
  EXPECT_EQ(manager.Amount(), 5);
  EXPECT_EQ(heard, (std::vector<int>{4, 5}));
}

TEST_F(LifeManagerTest, StartUpGrantsOneLifePerWholeIntervalAwayAndRestartsTheClock) {
  struct Case {
    int minutesAway, livesAfter;
  };
  // 65 minutes hold two whole intervals, so 2 + 2 = 4 lives; 35 minutes hold one, so 2 + 1 = 3.
  // The 5 minutes left over are dropped in both cases.
  for (auto [minutesAway, livesAfter] : {Case{65, 4}, Case{35, 3}}) {
    Store(2, 0);
    LifeManager& manager = ReopenAfter(minutesAway * Minute);
    test.StepSeconds(2);
    EXPECT_EQ(manager.Amount(), livesAfter) << minutesAway;
    // The number in the message is the count of lives granted, not the new total.
    EXPECT_TRUE(logs().Contains(LogLevel::Info, "lives:" + std::to_string(livesAfter - 2))) << minutesAway;
    EXPECT_NEAR(manager.RemainingTime(), Interval, 3) << minutesAway;  // the partial interval is not kept at start-up
  }
}

TEST_F(LifeManagerTest, StartUpWithinTheIntervalGrantsNothingAndTheCountdownGoesOn) {
  Store(2, 0);
  LifeManager& manager = ReopenAfter(20 * Minute);
  EXPECT_EQ(manager.Amount(), 2);
  // The stored start still counts after the relaunch: 30 - 20 leaves 10 minutes.
  EXPECT_NEAR(manager.RemainingTime(), 10 * Minute, 1);
  test.StepSeconds(10 * Minute + 2);
  EXPECT_EQ(manager.Amount(), 3);
}

TEST_F(LifeManagerTest, FreshFilesFillTheLivesWithoutOverflow) {
  lives->SetAmount(1);  // a clock never started: the earliest date
  LifeManager& manager = StartManager();
  // The time since the earliest date spans far more intervals than there are lives to give, so the
  // result must stop at the maximum of 5.
  EXPECT_EQ(manager.Amount(), 5);
  EXPECT_GE(manager.RemainingTime(), 0);  // saturated, not wrapped to a long countdown
  EXPECT_LE(manager.RemainingTime(), Interval);
  // The bare prefix matches a grant of any size, so this fill must not be logged as an ordinary
  // refill.
  EXPECT_FALSE(logs().Contains(LogLevel::Info, "lives:"));
  test.StepSeconds(5);
  EXPECT_EQ(manager.Amount(), 5);
}

TEST_F(LifeManagerTest, LevelOneAndUnlimitedPeriodsCostNothing) {
  Store(0, 0, 1);
  LifeManager& manager = StartManager();
  // Succeeds with 0 lives stored, because level 1 is free.
  EXPECT_TRUE(manager.TakeOneLife());
  EXPECT_TRUE(manager.IsThereLife());
  progress->SetCurrentLevel(2);
  unlimited->AddUnlimitedLives(3600);
  EXPECT_TRUE(manager.TakeOneLife());
  // A free take leaves the amount as it is.
  EXPECT_EQ(manager.Amount(), 0);
  EXPECT_FALSE(Levels::LevelTimeManager::IsGamePaused());

  // The unlimited period was 3600 seconds long, so this jump ends it and the empty stock counts
  // again.
  test.MoveClock(3600);
  EXPECT_FALSE(manager.TakeOneLife());
}

TEST_F(LifeManagerTest, OutOfLivesPausesAndOpensTheOutOfLivesPopupWithTheCallersActions) {
  Store(0, 0);
  LifeManager& manager = StartManager();
  std::vector<std::string> ran;
  // The first action belongs to the positive button and the second to the negative one, as the two
  // presses below show.
  EXPECT_FALSE(manager.IsThereLife([&] { ran.push_back("bought"); }, [&] { ran.push_back("declined"); }));
  EXPECT_TRUE(Levels::LevelTimeManager::IsGamePaused());
  EXPECT_EQ(Engine::Time::Scale(), 0.0f);
  EXPECT_TRUE(IsOpen("LifePopupExtended"));
  EXPECT_FALSE(IsOpen("LifePopup"));
  Press(Popup("LifePopupExtended").positiveButton);
  Press(Popup("LifePopupExtended").negativeButton);
  EXPECT_EQ(ran, (std::vector<std::string>{"bought", "declined"}));

  // Closing the popup and resuming the game clears the state, so the pause and popup checked next
  // can only come from TakeOneLife.
  Popup("LifePopupExtended").SimpleClose();
  Levels::LevelTimeManager::UnPauseGame();
  EXPECT_FALSE(manager.TakeOneLife([&] { ran.push_back("bought again"); }));
  EXPECT_TRUE(Levels::LevelTimeManager::IsGamePaused());
  EXPECT_TRUE(IsOpen("LifePopupExtended"));
  Press(Popup("LifePopupExtended").positiveButton);
  EXPECT_EQ(ran.back(), "bought again");
  // Pressing the button runs the caller's action and adds no life by itself.
  EXPECT_EQ(manager.Amount(), 0);
}

TEST_F(LifeManagerTest, AddLifeButtonOpensThePopupThatFitsTheLives) {
  LifeManager& manager = StartManager();
  manager.OnAddLifeButtonClicked();
  EXPECT_FALSE(IsOpen("LifePopup"));  // full: nothing
  EXPECT_FALSE(IsOpen("LifePopupExtended"));
  lives->SetAmount(3);
  manager.OnAddLifeButtonClicked();
  EXPECT_TRUE(IsOpen("LifePopup"));
  lives->SetAmount(0);
  manager.OnAddLifeButtonClicked();
  EXPECT_TRUE(IsOpen("LifePopupExtended"));
  // Opening a popup from this button leaves the game running, unlike being refused a life in
  // IsThereLife or TakeOneLife.
  EXPECT_FALSE(Levels::LevelTimeManager::IsGamePaused());
}

TEST_F(LifeManagerTest, OverdueLivesComeAllAtOnceAndThePartialIntervalIsKept) {
  struct Case {
    const char* what;
    // Each case pairs a way of halting play with the way back from it.
    std::function<void(Testing::TestGame&)> away, back;
  };
  const Case cases[] = {
      {"background", [](Testing::TestGame& t) { t.LoseFocus(); }, [](Testing::TestGame& t) { t.RegainFocus(); }},
      {"pause", [](Testing::TestGame&) { Levels::LevelTimeManager::PauseGame(); },
       [](Testing::TestGame&) { Levels::LevelTimeManager::UnPauseGame(); }},
  };
  for (const auto& c : cases) {
    // Sets the state afresh for each case, since the case before it ended with 4 lives.
    Store(1, 0);
    LifeManager& manager = StartManager();
    int changes = 0;
    Engine::Object listener;
    auto connection = lives->ValueChanged.Subscribe(listener, [&](int) { ++changes; });
    c.away(test);
    test.MoveClock(65 * Minute);
    // Lets the game run a little while it is still away or paused, so an early grant would show up
    // as a second change.
    test.StepSeconds(1);
    c.back(test);
    test.StepSeconds(3);
    // 65 minutes are two intervals and 5 minutes: 1 + 2 = 3 lives in a single change. The 5
    // minutes count towards the next life, leaving 30 - 5 = 25, whereas a start-up refill drops
    // them.
    EXPECT_EQ(manager.Amount(), 3) << c.what;
    EXPECT_EQ(changes, 1) << c.what;
    EXPECT_NEAR(manager.RemainingTime(), 25 * Minute, 5) << c.what;
    test.StepSeconds(25 * Minute);
    EXPECT_EQ(manager.Amount(), 4) << c.what;
  }
}

TEST_F(LifeManagerTest, ClockSetBackAndForwardWhileRunningGivesTheLivesRealTimeGave) {
  Store(3, 0);
  LifeManager& manager = StartManager();
  test.StepSeconds(10 * Minute);
  // The clock now reads 50 minutes before the stored start. Without the upper bound the countdown
  // would show 30 + 50 = 80 minutes.
  test.MoveClock(-3600);
  test.StepSeconds(2);
  EXPECT_EQ(manager.Amount(), 3);
  EXPECT_EQ(manager.RemainingTime(), Interval);  // never more than one interval
  test.StepSeconds(5 * Minute);
  EXPECT_EQ(manager.RemainingTime(), Interval);  // until the clock passes the stored moment again
  test.MoveClock(3600);
  test.StepSeconds(2);
  // Moving the clock forward again must not hand out a life, as the stored start was never changed
  // and only about 15 minutes have truly passed.
  EXPECT_EQ(manager.Amount(), 3);
  EXPECT_NEAR(manager.RemainingTime(), 15 * Minute - 4, 2);  // 15 minutes and 4 seconds of real time have passed
  test.StepSeconds(15 * Minute);
  EXPECT_EQ(manager.Amount(), 4);
}

TEST_F(LifeManagerTest, ClockSetBackAndForwardAcrossRestartsGivesTheLivesRealTimeGave) {
  Store(2, 0);
  // The stored start now lies one hour ahead. That is within a day, so it is kept and the
  // countdown just shows a full interval.
  LifeManager& back = ReopenAfter(-3600);
  EXPECT_EQ(back.Amount(), 2);
  EXPECT_EQ(back.RemainingTime(), Interval);
  // Both moves together put the clock 10 minutes after the stored start, leaving 20. The last
  // reopening completes the 30 minutes and brings the third life.
  LifeManager& forward = ReopenAfter(3600 + 10 * Minute);
  EXPECT_EQ(forward.Amount(), 2);
  EXPECT_NEAR(forward.RemainingTime(), 20 * Minute, 2);
  EXPECT_EQ(ReopenAfter(20 * Minute).Amount(), 3);
}

TEST_F(LifeManagerTest, ClockMoreThanADayAheadIsDamagedAndRestartsNow) {
  Store(2, 0);
  // Puts the stored start 25 hours ahead, beyond the one day that is tolerated. Keeping it would
  // hold back lives for more than a day.
  ReopenAfter(-25 * 3600);
  auto restarted = Engine::Clock::NowUtc();
  EXPECT_EQ(log->LastLifeConsumedDateTime(), restarted);
  EXPECT_TRUE(logs().Contains(LogLevel::Warning, "more than a day ahead"));
  // Reopens with no time passed: had the new start lived only in memory, the old one would load
  // and be replaced again.
  LifeManager& reopened = ReopenAfter(0);
  EXPECT_EQ(log->LastLifeConsumedDateTime(), restarted);  // saved
  EXPECT_EQ(reopened.Amount(), 2);
  EXPECT_NEAR(reopened.RemainingTime(), Interval, 1);
}

TEST_F(LifeManagerTest, ClockSetBackMoreThanADayWhileRunningMendsTheLifeClockAtOnce) {
  Store(3, 0);
  LifeManager& manager = StartManager();
  test.StepSeconds(10 * Minute);
  // The start is 10 minutes old, so it ends up 24 hours 50 minutes ahead, still over the limit of
  // a day.
  test.MoveClock(-25 * 3600);
  test.StepSeconds(2);
  EXPECT_TRUE(logs().Contains(LogLevel::Warning, "more than a day ahead"));
  EXPECT_NEAR((Engine::Clock::NowUtc() - log->LastLifeConsumedDateTime()).TotalSeconds(), 0, 2);
  EXPECT_NEAR(manager.RemainingTime(), Interval, 2);
  test.StepSeconds(Interval + 2);
  EXPECT_EQ(manager.Amount(), 4) << "a life one interval after the mend, not a day later";
}

TEST_F(LifeManagerTest, AnIntervalOfMoreMinutesThanInt32SecondsHoldIsCountedIn64Bits) {
  Store(3, 0);
  LifeManager& manager = StartManager();
  // The field counts minutes and FreeLifeInterval returns seconds: 2147483647 * 60 is
  // 128849018820, far beyond 32 bits. The countdown is an int, so it stops at the largest int.
  manager.freeLifeInterval = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(manager.FreeLifeInterval(), std::int64_t{std::numeric_limits<std::int32_t>::max()} * 60);
  test.StepSeconds(2);
  EXPECT_EQ(manager.Amount(), 3);
  EXPECT_EQ(manager.RemainingTime(), std::numeric_limits<std::int32_t>::max()) << "the countdown saturates";
}

TEST_F(LifeManagerTest, NoCountdownBelowZeroOrAboveAnIntervalIsEverAnnounced) {
  Store(0, 0);
  LifeManager& manager = ReopenAfter(65 * Minute);  // the start-up refill
  // Two whole intervals fit in 65 minutes, so the lives go from 0 to 2 here and from 2 to 4 after
  // the same time in the background.
  EXPECT_EQ(manager.Amount(), 2);
  test.LoseFocus();
  test.MoveClock(65 * Minute);  // overdue while away
  test.StepSeconds(1);
  test.RegainFocus();
  test.StepSeconds(3);
  EXPECT_EQ(manager.Amount(), 4);
  lives->SetAmount(5);  // full, with a clock half an hour old
  test.StepSeconds(2);
  // With an empty list the loop below would pass without checking anything.
  ASSERT_FALSE(announced.empty());
  for (int seconds : announced) {
    EXPECT_GE(seconds, 0);
    EXPECT_LE(seconds, Interval);
  }
}

TEST_F(LifeManagerTest, WhilePausedTheCountdownAndTheGrantsFollowTheWallClock) {
  Store(0, 0);
  LifeManager& manager = StartManager();
  // With the time scale at 0, scaled game time stands still, so a countdown driven by it would
  // never move. 10 minutes leave 20, and the following 20 minutes and 2 seconds bring one life.
  EXPECT_FALSE(manager.IsThereLife());  // pauses the game
  ASSERT_EQ(Engine::Time::Scale(), 0.0f);
  test.StepSeconds(10 * Minute);
  EXPECT_NEAR(manager.RemainingTime(), 20 * Minute, 2);
  test.StepSeconds(20 * Minute + 2);
  EXPECT_EQ(manager.Amount(), 1);
  EXPECT_TRUE(manager.IsThereLife());
}

TEST_F(LifeManagerTest, TheLastLifeCanBePlayed) {
  Store(1, 0);
  LifeManager& manager = StartManager();
  // Asking does not use up the life, so the take that follows still succeeds and brings the amount
  // to 0 without a pause.
  EXPECT_TRUE(manager.IsThereLife());
  EXPECT_TRUE(manager.TakeOneLife());
  EXPECT_EQ(manager.Amount(), 0);
  EXPECT_FALSE(Levels::LevelTimeManager::IsGamePaused());
}

TEST_F(LifeManagerTest, GoingToTheBackgroundSchedulesALivesReminderForWhenLivesAreFull) {
  auto& notifications = Testing::InstallNotifications(game());
  Store(3, 20 * Minute - 0.5);  // 600 s left once the first frame has run
  StartManager();
  test.LoseFocus();
  auto scheduled = notifications.Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  // Two lives are missing from 5: the next comes in 600 seconds and the last one interval later,
  // 600 + 1800 = 2400.
  EXPECT_EQ(scheduled[0].notification.fireTime, Engine::Clock::Now().AddSeconds(2400));
  const auto& lifeMessages = Notifications::NotificationContent::LifeMessages();
  Notifications::NotificationMessage message{scheduled[0].notification.title, scheduled[0].notification.text};
  // The test accepts whichever of the life messages was chosen, as long as title and text belong
  // together.
  EXPECT_NE(std::find(lifeMessages.begin(), lifeMessages.end(), message), lifeMessages.end());

  notifications.CancelAllNotifications();
  test.RegainFocus();
  // One life is missing and 90 seconds remain. The reminder from before is cancelled first, so
  // that an empty list means nothing new was scheduled.
  Store(4, Interval - 90);
  test.StepSeconds(1.5);
  test.LoseFocus();
  EXPECT_TRUE(notifications.Scheduled().empty());  // 90 s is not above 100
}

}  // namespace
}  // namespace Vessik::Economy
