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
    co_await WaitForSeconds{1.0f};
    heard.push_back("game");
  }
  Coroutine RealWait() {
    co_await WaitForSecondsRealtime{1.0f};
    heard.push_back("real");
  }
  Coroutine UntilFlag() {
    co_await WaitUntil{[this] { return flag; }};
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
  Coroutine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }
};

class TaskSchedulerTest : public ::testing::Test {
 protected:
  Testing::TestGame harness;
  GameObject& object = harness.game().Scenes().CreateScene("Test").CreateObject("Tasks");
  Routines& routines = object.AddComponent<Routines>();
};

TEST_F(TaskSchedulerTest, GameTimeWaitsStopAtTimeScaleZeroWhileRealTimeOnesGoOn) {
  routines.StartCoroutine(routines.GameWait());
  routines.StartCoroutine(routines.RealWait());
  Time::SetTimeScale(0);
  harness.StepSeconds(1.5);
  EXPECT_THAT(routines.heard, ElementsAre("real"));
  Time::SetTimeScale(1);
  harness.StepSeconds(0.9);
  EXPECT_THAT(routines.heard, ElementsAre("real"));
  harness.StepSeconds(0.2);
  EXPECT_THAT(routines.heard, ElementsAre("real", "game"));
}

TEST_F(TaskSchedulerTest, WaitUntilResumesOnceTheConditionHolds) {
  routines.StartCoroutine(routines.UntilFlag());
  harness.StepFrames(3);
  EXPECT_TRUE(routines.heard.empty());
  routines.flag = true;
  harness.StepFrames(1);
  EXPECT_THAT(routines.heard, ElementsAre("flag"));
}

TEST_F(TaskSchedulerTest, NestedCoroutineRunsToItsEndBeforeTheOuterGoesOn) {
  routines.StartCoroutine(routines.Outer());
  EXPECT_THAT(routines.heard, ElementsAre("inner start"));
  harness.StepFrames(3);
  EXPECT_THAT(routines.heard, ElementsAre("inner start", "inner end", "outer end"));
}

TEST_F(TaskSchedulerTest, DisablingTheObjectStopsItsCoroutines) {
  routines.StartCoroutine(routines.Forever());
  harness.StepFrames(2);
  object.SetActive(false);
  object.SetActive(true);
  harness.StepFrames(2);
  EXPECT_EQ(routines.heard.size(), 2u);
}

TEST_F(TaskSchedulerTest, DestroyingTheOwnerEndsCoroutinesAndCallsAtOnce) {
  routines.StartCoroutine(routines.Forever());
  int calls = 0;
  routines.InvokeRepeating([&] { ++calls; }, 0.0f, 0.1f);
  harness.StepFrames(1);
  Destroy(object);
  harness.StepFrames(10);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(harness.game().Tasks().HasCalls(routines), false);
}

TEST_F(TaskSchedulerTest, StopCoroutineEndsOnlyThatOne) {
  TaskId forever = routines.StartCoroutine(routines.Forever());
  routines.StartCoroutine(routines.GameWait());
  routines.StopCoroutine(forever);
  harness.StepSeconds(1.1);
  EXPECT_THAT(routines.heard, ElementsAre("game"));
}

TEST_F(TaskSchedulerTest, RepeatingCallKeepsItsIntervalOnItsTimeBase) {
  int calls = 0;
  routines.InvokeRepeating([&] { ++calls; }, 0.5f, 0.5f, TimeBase::Real);
  Time::SetTimeScale(0);
  harness.StepSeconds(2.05);
  EXPECT_EQ(calls, 4);
}

TEST_F(TaskSchedulerTest, ExceptionInACoroutineIsLoggedAndEndsIt) {
  routines.StartCoroutine(routines.Throws());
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
    resumedOnFrame = Time::frameCount();
  }
  void ThrowLater() {
    Invoke([] { throw 42; }, 0.0f);
  }
};

TEST(NestedCoroutineTest, ParentsGoOnInTheFrameTheirChildEnds) {
  Testing::TestGame harness;
  auto& chain = GameObject::Create("Chain").AddComponent<Chain>();
  long started = Time::frameCount();
  chain.StartCoroutine(chain.Outer());
  harness.StepFrames(3);
  EXPECT_EQ(chain.resumedOnFrame, started + 1);
}

TEST(DelayedCallTest, AnExceptionOfAnyKindIsLoggedAndTheFrameGoesOn) {
  Testing::TestGame harness;
  auto& chain = GameObject::Create("Chain").AddComponent<Chain>();
  chain.ThrowLater();
  EXPECT_NO_THROW(harness.StepFrames(2));
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Error, "Unknown exception in delayed call"));
}

}  // namespace
}  // namespace Vessik::Engine
