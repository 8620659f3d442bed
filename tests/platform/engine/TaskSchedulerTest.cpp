/*
 * Checks how component coroutines and delayed calls advance with frames and with the two clocks,
 * game time and real time. Small probe components append words or bump counters whenever they are
 * resumed; the tests start them, step the harness by frames or seconds, and compare the record.
 * StartTask runs a coroutine at once up to its first wait, so some entries are there before a
 * frame is stepped, and the rest follow only as the harness steps. Time scale is set through the
 * static Time class, which is what drives the two clocks apart.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "platform/engine/Game.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

using ::testing::ElementsAre;

class Routines : public Component {
 public:
  std::vector<std::string> heard;
  bool flag = false;

  Coroutine GameWait() {
    co_await GameSeconds{1.0f};
    heard.push_back("game");
  }
  Coroutine RealWait() {
    co_await RealSeconds{1.0f};
    heard.push_back("real");
  }
  Coroutine UntilFlag() {
    // The lambda reads flag afresh at each check, so a value the test sets between frames is seen
    // in the next one.
    co_await Until{[this] { return flag; }};
    heard.push_back("flag");
  }
  Coroutine Inner() {
    heard.push_back("inner start");
    co_await NextFrame{};
    heard.push_back("inner end");
  }
  Coroutine Outer() {
    co_await Inner();
    heard.push_back("outer end");
  }
  Coroutine Forever() {
    while (true) {
      co_await NextFrame{};
      heard.push_back("tick");
    }
  }
  Coroutine EndsAtOnce() {
    heard.push_back("child");
    co_return;
  }
  // Notes whether the child that ends at once hands back within the frame.
  Coroutine AwaitsAChildThatEndsAtOnce() {
    for (int round = 0; round < 2; ++round) {  // at its start, then in a frame's task pass
      long frame = Time::FrameNumber();
      co_await EndsAtOnce();
      heard.push_back(Time::FrameNumber() == frame ? "same frame" : "later frame");
      co_await NextFrame{};
    }
  }
  Coroutine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }
};

// Declaration order matters here: the harness must exist before a scene is asked of it, and the
// object before its component is added.
class TaskSchedulerTest : public ::testing::Test {
 protected:
  Testing::TestGame harness;
  SceneObject& object = harness.game().Scenes().CreateScene("Test").CreateObject("Tasks");
  Routines& routines = object.Add<Routines>();
};

TEST_F(TaskSchedulerTest, GameTimeWaitsStopAtTimeScaleZeroWhileRealTimeOnesGoOn) {
  routines.StartTask(routines.GameWait());
  routines.StartTask(routines.RealWait());
  Time::SetScale(0);
  // Real time moves 1.5 s and ends the one-second real wait, while game time stands still. The
  // later steps bring game time to 0.9 s, just short of the wait, and then to 1.1 s, just past it.
  harness.StepSeconds(1.5);
  EXPECT_THAT(routines.heard, ElementsAre("real"));
  Time::SetScale(1);
  harness.StepSeconds(0.9);
  EXPECT_THAT(routines.heard, ElementsAre("real"));
  harness.StepSeconds(0.2);
  EXPECT_THAT(routines.heard, ElementsAre("real", "game"));
}

TEST_F(TaskSchedulerTest, WaitUntilResumesOnceTheConditionHolds) {
  routines.StartTask(routines.UntilFlag());
  harness.StepFrames(3);
  EXPECT_TRUE(routines.heard.empty());
  routines.flag = true;
  harness.StepFrames(1);
  EXPECT_THAT(routines.heard, ElementsAre("flag"));
}

TEST_F(TaskSchedulerTest, NestedCoroutineRunsToItsEndBeforeTheOuterGoesOn) {
  routines.StartTask(routines.Outer());
  EXPECT_THAT(routines.heard, ElementsAre("inner start"));
  harness.StepFrames(3);
  EXPECT_THAT(routines.heard, ElementsAre("inner start", "inner end", "outer end"));
}

TEST_F(TaskSchedulerTest, AnAwaitedChildThatEndsAtOnceHandsBackInTheSameFrame) {
  routines.StartTask(routines.AwaitsAChildThatEndsAtOnce());
  EXPECT_THAT(routines.heard, ElementsAre("child", "same frame"));
  harness.StepFrames(1);
  EXPECT_THAT(routines.heard, ElementsAre("child", "same frame", "child", "same frame"));
}

// Counts its coroutine's steps where the count outlives it; destroys itself
// in its next frame once doomed.
class Stepper : public Component {
 public:
  void OnFrame() override {
    if (doomed) Destroy(*this);
  }
  // Must point at a live int before the coroutine is first resumed, because the loop dereferences
  // it without a check.
  int* steps = nullptr;
  bool doomed = false;
  Coroutine StepEveryFrame() {
    for (;;) {
      co_await NextFrame{};
      ++*steps;
    }
  }
};

TEST_F(TaskSchedulerTest, ADestroyedComponentsCoroutineTakesNoFurtherStep) {
  int steps = 0;
  auto& stepper = object.Add<Stepper>();
  stepper.steps = &steps;
  stepper.StartTask(stepper.StepEveryFrame());
  harness.StepFrames(1);
  ASSERT_EQ(steps, 1);
  stepper.doomed = true;  // the component alone goes, in the frame's update, before its tasks run
  harness.StepFrames(5);
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(object.IsAlive());
}

TEST_F(TaskSchedulerTest, DeactivatingTheObjectOrItsParentStopsItsCoroutines) {
  SceneObject& parent = harness.game().Scenes().ActiveScene()->CreateObject("Parent");
  object.transform().SetParent(&parent.transform());
  // The second round deactivates only the parent, so the object itself is never switched off there
  // and must lose its coroutines through the hierarchy.
  for (SceneObject* deactivated : {&object, &parent}) {
    routines.heard.clear();
    routines.StartTask(routines.Forever());
    harness.StepFrames(2);
    deactivated->SetActive(false);
    deactivated->SetActive(true);
    harness.StepFrames(2);
    // Two ticks come before the switch. A coroutine that survived going off and on again would add
    // two more and make four.
    EXPECT_EQ(routines.heard.size(), 2u) << deactivated->Name();
  }
}

TEST_F(TaskSchedulerTest, ACoroutineOnAnInactiveObjectDoesNotStart) {
  object.SetActive(false);
  TaskId id = routines.StartTask(routines.Inner());
  harness.StepFrames(3);
  EXPECT_TRUE(routines.heard.empty());
  // StartTask still returns an id when it refuses to start, so a caller learns of the refusal from
  // IsRunning or the logged warning.
  EXPECT_FALSE(harness.game().Tasks().IsRunning(id));
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Warning, "did not start"));
}

TEST_F(TaskSchedulerTest, StoppingACoroutineStopsTheOneItAwaits) {
  TaskId outer = routines.StartTask(routines.Outer());
  // At this point Outer is suspended inside Inner, which waits for the next frame. If only Outer
  // were stopped, "inner end" would still be recorded.
  routines.StopTask(outer);
  harness.StepFrames(3);
  EXPECT_THAT(routines.heard, ElementsAre("inner start"));
}

TEST_F(TaskSchedulerTest, WaitsStartedAfterAPauseKeepTheirOwnTimeBase) {
  // Three seconds at time scale 0 put game time three seconds behind real time.
  Time::SetScale(0);
  harness.StepSeconds(3);
  Time::SetScale(1);
  routines.StartTask(routines.GameWait());
  routines.StartTask(routines.RealWait());
  routines.After(1.0f, [this] { routines.heard.push_back("game call"); });
  routines.After(1.0f, [this] { routines.heard.push_back("real call"); }, TimeBase::Real);
  // Mixing up the clocks would show here. A real wait measured from game time would be due 2 s in
  // the past and fire at once, and a game wait measured from real time would come 3 s late. The
  // checks at 0.9 s and 1.1 s catch both.
  harness.StepSeconds(0.9);
  EXPECT_TRUE(routines.heard.empty());
  harness.StepSeconds(0.2);
  EXPECT_THAT(routines.heard, ::testing::UnorderedElementsAre("game", "real", "game call", "real call"));
}

TEST_F(TaskSchedulerTest, RepeatingEveryZeroSecondsCallsOnEveryFrame) {
  int calls = 0;
  // With a zero interval the next call is due as soon as the last one ends, so the scheduler has
  // to stop at one call per frame instead of looping within it.
  routines.Every(0.0f, 0.0f, [&] { ++calls; });
  harness.StepFrames(4);
  EXPECT_EQ(calls, 4);
}

TEST_F(TaskSchedulerTest, CancellingTheCallsOfAComponentLeavesItsDelayedDestroyStanding) {
  ObjectRef<Routines> doomed(routines);
  Destroy(routines, 0.5f);
  // The pending destroy is due at 0.5 s and must not count as one of the component's own calls, or
  // the reference would still be set at 0.6 s.
  routines.CancelCalls();
  harness.StepSeconds(0.6);
  EXPECT_FALSE(doomed);
}

TEST_F(TaskSchedulerTest, DestroyingTheOwnerEndsCoroutinesAndCallsAtOnce) {
  routines.StartTask(routines.Forever());
  int calls = 0;
  // The first call comes without delay, in the one frame before the destroy. The ten frames after
  // it last about 0.17 s, longer than the 0.1 s interval, so a surviving repeat would be counted.
  routines.Every(0.0f, 0.1f, [&] { ++calls; });
  harness.StepFrames(1);
  Destroy(object);
  harness.StepFrames(10);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(harness.game().Tasks().HasCalls(routines), false);
}

TEST_F(TaskSchedulerTest, StopCoroutineEndsOnlyThatOne) {
  TaskId forever = routines.StartTask(routines.Forever());
  routines.StartTask(routines.GameWait());
  routines.StopTask(forever);
  harness.StepSeconds(1.1);
  EXPECT_THAT(routines.heard, ElementsAre("game"));
}

TEST_F(TaskSchedulerTest, RepeatingCallKeepsItsIntervalOnItsTimeBase) {
  int calls = 0;
  routines.Every(0.5f, 0.5f, [&] { ++calls; }, TimeBase::Real);
  Time::SetScale(0);
  // Calls fall at 0.5, 1.0, 1.5 and 2.0 s of real time; the extra 0.05 s keeps the fourth clear of
  // rounding.
  harness.StepSeconds(2.05);
  EXPECT_EQ(calls, 4);
}

TEST_F(TaskSchedulerTest, ExceptionInACoroutineIsLoggedAndEndsIt) {
  routines.StartTask(routines.Throws());
  harness.StepFrames(3);
  EXPECT_EQ(harness.logs().Count(LogLevel::Error, "routine failed"), 1);
}

}  // namespace
}  // namespace Vessik::Engine

namespace Vessik::Engine {
namespace {

class Chain : public Component {
 public:
  long resumedOnFrame = 0;
  Coroutine Inner() { co_await NextFrame{}; }
  Coroutine Middle() { co_await Inner(); }
  Coroutine Outer() {
    co_await Middle();
    resumedOnFrame = Time::FrameNumber();
  }
  void ThrowLater() {
    // An int is not a std::exception, so a handler for that type alone would let it escape the
    // frame.
    After(0.0f, [] { throw 42; });
  }
};

TEST(NestedCoroutineTest, ParentsGoOnInTheFrameTheirChildEnds) {
  Testing::TestGame harness;
  auto& chain = SceneObject::Create("Chain").Add<Chain>();
  long started = Time::FrameNumber();
  chain.StartTask(chain.Outer());
  harness.StepFrames(3);
  // Inner ends one frame after the start, and both parents must go on in that same frame. If each
  // level cost a frame, Outer would resume at started + 3, which the three stepped frames leave
  // room to show.
  EXPECT_EQ(chain.resumedOnFrame, started + 1);
}

TEST(DelayedCallTest, AnExceptionOfAnyKindIsLoggedAndTheFrameGoesOn) {
  Testing::TestGame harness;
  auto& chain = SceneObject::Create("Chain").Add<Chain>();
  chain.ThrowLater();
  EXPECT_NO_THROW(harness.StepFrames(2));
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Error, "Unknown exception in delayed call"));
}

}  // namespace
}  // namespace Vessik::Engine
