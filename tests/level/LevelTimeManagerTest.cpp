/*
 * Steps a game clock and checks what seconds, pauses, purchases and boosters do to the level
 * countdown. Two plain tests cover the static pause switch by itself; the rest use a fixture that
 * wires one timer to authored assets, two popups, recorded analytics and its own start and restart
 * events. A test sets the remaining seconds, steps frames and then reads the count, the events
 * heard, the popups and the analytics. The pause flag and Time::Scale are shared by the whole
 * game, and a tick needs game time to pass.
 */
#include "level/LevelTimeManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../ui/PopupFixture.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "foundation/analytics/EventKeyController.h"
#include "level/FailStatusHolder.h"
#include "level/LevelProgress.h"
#include "level/SkillRank.h"
#include "platform/engine/Time.h"
#include "platform/services/RecordingAnalytics.h"
#include "support/TestGame.h"

namespace Vessik::Levels {
namespace {

using Engine::Time;

// The switch does not filter repeats: pausing twice is announced twice, so listeners hear true,
// true, false and must cope with the same state arriving again. The flag and the time scale have
// to move together, 0 with paused and 1 with running.
TEST(LevelTimeManagerPauseTest, PauseSwitchSetsTimeScaleAndFlagAndAnnouncesEverySet) {
  Testing::TestGame harness;
  std::vector<bool> heard;
  Engine::Object listener;
  Engine::Connection listening = LevelTimeManager::GamePauseStateChanged().Subscribe(listener, [&](bool p) { heard.push_back(p); });
  LevelTimeManager::PauseGame();
  LevelTimeManager::PauseGame();
  EXPECT_TRUE(LevelTimeManager::IsGamePaused());
  EXPECT_FLOAT_EQ(Time::Scale(), 0.0f);
  LevelTimeManager::UnPauseGame();
  EXPECT_FALSE(LevelTimeManager::IsGamePaused());
  EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
  EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
}

TEST(LevelTimeManagerPauseTest, PauseDoesNotSurviveARestart) {
  Testing::TestGame harness;
  LevelTimeManager::PauseGame();
  harness.Restart();
  EXPECT_FALSE(LevelTimeManager::IsGamePaused());
  EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
}

// The countdown of a game with its authored assets, on level 4 of Tavolin,
// with the time's-up and fail popups registered.
class LevelTimeManagerTest : public UI::PopupFixture {
 protected:
  LevelTimeManagerTest() {
    game.game().LoadAssets();
    analytics = &Engine::Services::RecordingAnalytics::Install(game.game());
    Asset<LevelProgress>("LevelProgress").SetCurrentLevel(4);
    timeIsUp = &MakePopup("TimeIsUp", Asset<UI::Popup>("TimeIsUpPopup"));
    failed = &MakePopup("Failed", KeyNamed("FailedPopup"));

    // The hold is a local, so it covers the rest of the constructor: the components below get
    // their pointers before they wake. Creating the timer outside it could let it wake with null
    // references.
    Engine::World::WakeHold hold(game.game().Objects());
    auto& events = Engine::SceneObject::Create("EventKeyController").Add<Analytics::EventKeyController>();
    events.eventKeyTable = &Asset<Analytics::EventKeyTable>("EventKeyTable");
    events.userData = &Asset<Core::UserData>("UserData");
    events.levelProgress = &Asset<LevelProgress>("LevelProgress");
    timer = &Engine::SceneObject::Create("LevelTimeManager").Add<LevelTimeManager>();
    timer->failStatusHodler = &Asset<FailStatusHolder>("FailStatusHolder");
    timer->levelProgress = &Asset<LevelProgress>("LevelProgress");
    timer->gold = &Asset<Economy::Resource>("Gold");
    timer->freezeTime = &Asset<Economy::PowerUp>("FreezeTimePowerUp");
    timer->extraTime = &Asset<Economy::PowerUp>("ExtraTimePowerUp");
    timer->failedPopup = &KeyNamed("FailedPopup");
    timer->timeIsUpPopup = &Asset<UI::Popup>("TimeIsUpPopup");
    timer->currentSkillRank = &Asset<SkillRank>("SkillRank");
    timer->ListenTo(levelStart, levelRestart);
  }
  void SetUp() override { game.StepFrames(1); }  // the countdown starts

  template <typename T>
  T& Asset(const char* name) {
    return game.game().Assets().Get<T>(name);
  }
  UI::Popup& KeyNamed(const char* name) {
    auto* key = game.game().Assets().Find<UI::Popup>(name);
    return key ? *key : Key(name);
  }
  bool IsOpen(UI::PopupController& popup) { return CanvasOf(popup).IsEnabled(); }
  int Sent(const std::string& name) const {
    int count = 0;
    for (const auto& event : analytics->designEvents) count += event.name == name ? 1 : 0;
    return count;
  }
  // What the next `count` ticks do, as "freeze on", "freeze off" or the new count.
  std::vector<std::string> NextTicks(std::size_t count) {
    // Both kinds of event go into one list, so their order relative to each other is kept. The
    // 6000-frame limit makes a timer that has stopped ticking fail the comparison instead of
    // hanging the test.
    std::vector<std::string> ticks;
    auto frozen = timer->FreezeStateChanged.Subscribe(listener, [&](bool on) { ticks.push_back(on ? "freeze on" : "freeze off"); });
    auto counted = timer->TimeChanged.Subscribe(listener, [&](int left) { ticks.push_back(std::to_string(left)); });
    for (int frame = 0; frame < 6000 && ticks.size() < count; ++frame) game.StepFrames(1);
    return ticks;
  }
  // Steps frames of `seconds` each until `total` seconds have passed.
  void StepBy(double seconds, double total) {
    // The small tolerance absorbs rounding in the running sum. Forty steps of 0.3 may add up to
    // slightly less than 12, and without it a forty-first frame would run.
    for (double passed = 0; passed < total - 1e-9; passed += seconds) game.game().Step(seconds);
  }

  Engine::Services::RecordingAnalytics* analytics = nullptr;
  UI::PopupController* timeIsUp = nullptr;
  UI::PopupController* failed = nullptr;
  LevelTimeManager* timer = nullptr;
  Engine::Event<> levelStart;
  Engine::Event<> levelRestart;
  Engine::Object listener;  // owns the test's subscriptions
};

// A tick needs strictly more than one second, and the surplus is dropped instead of carried over.
// Frames of 0.3 s reach 0.9 and then 1.2; frames of 0.07 s reach 0.98 and then 1.05; frames of
// 0.25 s land on exactly 1.0, which is not enough, so the tick waits for 1.25.
TEST_F(LevelTimeManagerTest, ATickComesOnceGameTimeIsMoreThanASecondOnAndDropsTheRestOfItsFrame) {
  struct Case {
    double frame, gap;  // seconds of a frame, seconds between ticks
  };
  for (Case c : {Case{0.3, 1.2}, Case{0.07, 1.05}, Case{0.25, 1.25}}) {
    game.game().Step(c.frame);
    timer->SetLevelTime(100);
    std::vector<double> ticks;
    auto heard = timer->TimeChanged.Subscribe(listener, [&](int) { ticks.push_back(Time::GameTimePrecise()); });
    StepBy(c.frame, 12);
    ASSERT_GE(ticks.size(), 8u) << c.frame;
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], c.gap, 1e-6) << c.frame;
    EXPECT_EQ(timer->LevelTime(), 100 - static_cast<int>(ticks.size())) << c.frame;
  }
}

TEST_F(LevelTimeManagerTest, LevelOneNeverCountsDown) {
  Asset<LevelProgress>("LevelProgress").SetCurrentLevel(1);
  timer->SetLevelTime(3);
  game.StepSeconds(10);
  EXPECT_EQ(timer->LevelTime(), 3);
  EXPECT_FALSE(IsOpen(*timeIsUp));
}

// The freeze counter loses one per tick, and the tick that brings it to zero or below ends the
// freeze. From 10 that gives nine ticks still frozen and a tenth that switches it off; the level
// time moves on the eleventh, from 50 to 49.
TEST_F(LevelTimeManagerTest, AFreezeSwallowsOneTickPerSecondOfItsCooldown) {
  timer->SetLevelTime(50);
  std::vector<bool> announced;
  auto heard = timer->FreezeStateChanged.Subscribe(listener, [&](bool on) { announced.push_back(on); });
  Asset<Economy::PowerUp>("FreezeTimePowerUp").UsePowerUp();  // its cooldown is 10 s
  EXPECT_EQ(announced, std::vector<bool>{true});
  EXPECT_EQ(Sent("use_freeze_time"), 1);
  std::vector<std::string> expected(9, "freeze on");
  expected.push_back("freeze off");
  expected.push_back("49");
  EXPECT_EQ(NextTicks(11), expected);

  // The half second costs a whole extra tick: 10.5 falls to 0.5 after ten ticks, which is still
  // frozen, and the eleventh ends it.
  timer->SetFrozenTimeCounter(10.5f);
  expected.assign(10, "freeze on");
  expected.push_back("freeze off");
  expected.push_back("48");
  EXPECT_EQ(NextTicks(12), expected);
}

TEST_F(LevelTimeManagerTest, APausedGameDoesNotCountDown) {
  timer->SetLevelTime(20);
  LevelTimeManager::PauseGame();
  game.StepSeconds(5);
  EXPECT_EQ(timer->LevelTime(), 20);
  LevelTimeManager::UnPauseGame();
  game.StepSeconds(2.5);
  EXPECT_EQ(timer->LevelTime(), 18);
}

// Running out has several effects: TimeFinished fires once, the skill rank loses one allowed
// failure, the game pauses and the time's-up popup opens. Giving up there records the failure and
// opens the fail popup.
TEST_F(LevelTimeManagerTest, AtZeroTheRankFallsTheGamePausesAndTheTimesUpPopupOffersTheGiveUp) {
  auto& rank = Asset<SkillRank>("SkillRank");
  int failuresBefore = rank.RemainFailure();
  int finished = 0;
  auto heard = LevelTimeManager::TimeFinished().Subscribe(listener, [&] { ++finished; });
  timer->SetLevelTime(2);
  game.StepSeconds(2.5);
  EXPECT_EQ(timer->LevelTime(), 0);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(LevelTimeManager::IsTimeFinished());
  EXPECT_TRUE(LevelTimeManager::IsGamePaused());
  EXPECT_FLOAT_EQ(Time::Scale(), 0.0f);
  EXPECT_EQ(rank.RemainFailure(), failuresBefore - 1);
  EXPECT_TRUE(IsOpen(*timeIsUp));
  EXPECT_EQ(CanvasOf(*timeIsUp).SortingOrder(), 99);
  game.StepSeconds(5);
  EXPECT_EQ(timer->LevelTime(), 0);

  Click(*timeIsUp->negativeButton);
  EXPECT_TRUE(Asset<FailStatusHolder>("FailStatusHolder").FailStatus());
  EXPECT_EQ(Sent("fail_level004:time_is_up"), 1);
  EXPECT_TRUE(IsOpen(*failed));
  EXPECT_EQ(CanvasOf(*failed).SortingOrder(), 99);
}

// Both ways to a new minute set the count to 60; they do not add to it, so 20 left also becomes
// 60. The gold price is 100: 99 is one short and changes nothing, while 150 leaves 50.
TEST_F(LevelTimeManagerTest, AFreshMinuteIsSixtySecondsWhateverWasLeft) {
  auto& gold = Asset<Economy::Resource>("Gold");
  gold.SetAmount(99);
  timer->SetLevelTime(0);
  timer->BuySixtySeconds();  // short of gold: nothing
  EXPECT_EQ(timer->LevelTime(), 0);
  EXPECT_TRUE(LevelTimeManager::IsGamePaused());

  gold.SetAmount(150);
  int earned = 0;
  auto heard = timer->SixtySecondsEarned.Subscribe(listener, [&] { ++earned; });
  timer->BuySixtySeconds();
  EXPECT_EQ(gold.Amount(), 50);
  EXPECT_EQ(timer->LevelTime(), 60);
  EXPECT_FALSE(LevelTimeManager::IsGamePaused());
  EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
  EXPECT_EQ(Sent("rew_extra_time"), 1);

  timer->SetLevelTime(20);
  LevelTimeManager::PauseGame();
  timer->EarnSixtySec();
  EXPECT_EQ(timer->LevelTime(), 60);
  EXPECT_FALSE(LevelTimeManager::IsGamePaused());
  EXPECT_EQ(Sent("daily_60_seconds"), 1);
  EXPECT_EQ(earned, 2);
  game.StepSeconds(1.1);
  EXPECT_EQ(timer->LevelTime(), 59);
}

// The event comes at multiples of 15 no higher than half the starting time, and not at zero. Half
// of 120 is 60, so 60 itself counts; half of 100 is 50, so the first moment is 45.
TEST_F(LevelTimeManagerTest, TheSurprisedMomentComesEveryFifteenSecondsInTheLastHalf) {
  struct Case {
    int level, startTime;  // Tavolin's authored starters
    std::vector<int> moments;
  };
  for (const Case& c : {Case{4, 120, {60, 45, 30, 15}}, Case{3, 100, {45, 30, 15}}}) {
    Asset<LevelProgress>("LevelProgress").SetCurrentLevel(c.level);
    timer->ResetTimer();
    ASSERT_EQ(timer->LevelTime(), c.startTime);
    std::vector<int> moments;
    auto heard = timer->IsTimeDecreased.Subscribe(listener, [&] { moments.push_back(timer->LevelTime()); });
    for (int left = c.startTime; left >= 0; --left) timer->SetLevelTime(left);
    EXPECT_EQ(moments, c.moments) << c.startTime;
    EXPECT_TRUE(game.logs().Contains(Engine::LogLevel::Info, "Level time from skill rank: " + std::to_string(c.startTime)));
    // The loop above went down to zero, which pauses the game; the next case must not inherit
    // that.
    LevelTimeManager::UnPauseGame();
  }
}

TEST_F(LevelTimeManagerTest, TheExtraTimeBoosterAnnouncesItsAnimationAndThenAddsItsSeconds) {
  int started = 0;
  auto heard = timer->ExtraTimePowerUpAnimStart.Subscribe(listener, [&] { ++started; });
  timer->SetLevelTime(100);
  timer->IsExtraTimePowerUpUsed();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(Sent("use_time_boost"), 1);
  timer->SetLevelTimeExtraTimePowerUp();
  EXPECT_EQ(timer->LevelTime(), 130);
}

TEST_F(LevelTimeManagerTest, AStoppedCountdownWaitsForTheNextLevelStart) {
  timer->SetLevelTime(5);
  timer->StopCountdown();
  game.StepSeconds(60);
  EXPECT_EQ(timer->LevelTime(), 5);
  EXPECT_FALSE(IsOpen(*timeIsUp));

  levelStart.Invoke();
  timer->SetLevelTime(30);
  game.StepSeconds(0.9);
  EXPECT_EQ(timer->LevelTime(), 30);  // a full second from the start
  game.StepSeconds(0.2);
  EXPECT_EQ(timer->LevelTime(), 29);
}

// The scale and the flag can disagree, as here with a scale of 0 and a flag of false, so a start
// has to write both and cannot rely on the flag to tell whether there is anything to undo.
TEST_F(LevelTimeManagerTest, StartingAndEveryLevelStartOrRestartUnpauseScaleAndFlagTogether) {
  // From here on the fixture's timer pointer refers to a destroyed component and must not be used;
  // the frame lets the destruction take effect before another timer is created.
  Engine::Destroy(timer->Owner());
  game.StepFrames(1);
  Time::SetScale(0);  // left by an ad or a popup of the scene before
  LevelTimeManager::SetIsGamePaused(false);
  auto& fresh = Engine::SceneObject::Create("LevelTimeManager").Add<LevelTimeManager>();
  fresh.ListenTo(levelStart, levelRestart);
  game.StepFrames(1);  // it starts
  EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
  EXPECT_FALSE(LevelTimeManager::IsGamePaused());
  for (Engine::Event<>* moment : {&levelStart, &levelRestart}) {
    LevelTimeManager::PauseGame();
    moment->Invoke();
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(LevelTimeManager::IsGamePaused());
  }
}

}  // namespace
}  // namespace Vessik::Levels
