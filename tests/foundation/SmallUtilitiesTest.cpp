/*
 * Tests four small helpers: list shuffling, log lines that name their caller, a watcher that
 * reports changes of screen orientation, and a component that destroys its own object. Several of
 * them keep static state, so two tests run one game inside a block and start a second after it, to
 * show that nothing carries over from run to run.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <numeric>

#include "foundation/ArrayExtensions.h"
#include "foundation/LogHelper.h"
#include "foundation/OrientationController.h"
#include "foundation/TriggerDestroyer.h"
#include "support/TestGame.h"

namespace Vessik::Core {
namespace {

using Engine::LogLevel;

TEST(ArrayExtensionsTest, ShuffleKeepsTheElementsAndHandlesTinyLists) {
  Testing::TestGame harness;
  std::vector<int> empty, one{7}, many(20);
  std::iota(many.begin(), many.end(), 0);
  EXPECT_TRUE(ArrayExtensions::ShuffleList(empty).empty());
  EXPECT_EQ(ArrayExtensions::ShuffleList(one), std::vector<int>{7});
  auto shuffled = many;
  ArrayExtensions::ShuffleList(shuffled);
  // Twenty elements have 20! orders, so a shuffle that returns the starting one is not a practical
  // concern.
  EXPECT_NE(shuffled, many);
  EXPECT_THAT(shuffled, ::testing::UnorderedElementsAreArray(many));
}

TEST(ArrayExtensionsTest, EveryOrderOfThreeTurnsUp) {
  Testing::TestGame harness;
  std::set<std::array<int, 3>> seen;
  // With six equally likely orders, the chance that 300 shuffles miss one is about 6 * (5/6)^300,
  // or 1e-23.
  for (int i = 0; i < 300; ++i) {
    std::array<int, 3> items{0, 1, 2};
    seen.insert(ArrayExtensions::ShuffleArray(items));
  }
  EXPECT_EQ(seen.size(), 6u);
}

// The names of this type and its method are part of the expected log line, "(Pool/Spawn)", so
// renaming either breaks the test.
struct Pool {
  void Spawn() { LogHelper::Init("Pool with tag doesn't exist")->SetKey({"Tag"}).SetContent({"cube"}).Log(true, LogHelper::LogTypes::INFO); }
};

TEST(LogHelperTest, LinesNameTheCallerAndFollowTheMarkers) {
  Testing::TestGame harness;
  Pool().Spawn();
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Info, "(Pool/Spawn) => Pool with tag doesn't exist : Tag -> cube"));

  auto* line = LogHelper::Init("");
  // Without keys the position of each content takes the key's place, and each content gets its own
  // line.
  line->SetContent({"a", "b"}).Log(false, LogHelper::LogTypes::ERROR);
  EXPECT_EQ(harness.logs().Count(LogLevel::Error, ") ===>>> 0 -> a"), 1);
  EXPECT_EQ(harness.logs().Count(LogLevel::Error, ") ===>>> 1 -> b"), 1);

  // Two keys against one content: the pairs are not written, and a warning comes out although INFO
  // was asked for.
  LogHelper::Init("mismatch")->SetKey({"x", "y"}).SetContent({"1"}).Log(true, LogHelper::LogTypes::INFO);
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Warning,
                                      ") ==>> mismatch : KEY index range and CONTENT index range are different!"));
}

TEST(LogHelperTest, ItsStateEndsWithTheRun) {
  {
    Testing::TestGame first;
    // While this is false, Init returns null. The block ends the first run before the second
    // starts, which must find logging active again.
    LogHelper::Shared().isActive = false;
    EXPECT_EQ(LogHelper::Init("off"), nullptr);
  }
  Testing::TestGame second;
  EXPECT_NE(LogHelper::Init("on"), nullptr);
}

TEST(LogHelperTest, CallerNamesComeFromTheSignature) {
  // The caller is the last two names before the parameter list. In the second case the lambda's
  // suffix is ignored, so the enclosing method is named.
  EXPECT_EQ(LogHelper::CallerNames("void Vessik::Core::ObjectPooler::SpawnFromPool(int)"),
            (std::pair<std::string, std::string>{"ObjectPooler", "SpawnFromPool"}));
  EXPECT_EQ(LogHelper::CallerNames("Vessik::Core::Foo::Bar()::<lambda()>"),
            (std::pair<std::string, std::string>{"Foo", "Bar"}));
}

TEST(OrientationControllerTest, ReportsOnlyDeterminedChangesWithinHalfASecond) {
  Testing::TestGame harness;
  std::vector<Engine::Orientation> heard;
  Engine::Object listener;
  Engine::Connection listening =
      OrientationController::OnOrientationChange().Subscribe(listener, [&](Engine::Orientation o) { heard.push_back(o); });
  harness.game().Scenes().CreateScene("Test").CreateObject("Watch").Add<OrientationController>();
  // One frame runs with the starting orientation, so the later changes meet a watcher that is
  // already running.
  harness.StepFrames(1);
  auto& screen = Engine::Screen::State();
  // FaceUp does not tell portrait from landscape, so even a full second brings no report.
  screen.orientation = Engine::Orientation::FaceUp;
  harness.StepSeconds(1.0);
  EXPECT_TRUE(heard.empty());
  screen.orientation = Engine::Orientation::LandscapeLeft;
  // Half a second plus a small margin, enough for the change to be noticed once.
  harness.StepSeconds(0.55);
  EXPECT_EQ(heard, std::vector<Engine::Orientation>{Engine::Orientation::LandscapeLeft});
}

TEST(OrientationControllerTest, ItsEventEndsWithTheRun) {
  Engine::Object listener;
  Engine::Connection outlivesTheRun;
  {
    Testing::TestGame first;
    // Both listener and connection live on past the first run, so the count of zero later comes
    // from the end of the run and not from an unsubscription.
    outlivesTheRun = OrientationController::OnOrientationChange().Subscribe(listener, [](Engine::Orientation) {});
  }
  Testing::TestGame second;
  EXPECT_EQ(OrientationController::OnOrientationChange().ListenerCount(), 0u);
}

TEST(TriggerDestroyerTest, DestroysItsOwnObject) {
  Testing::TestGame harness;
  auto& object = harness.game().Scenes().CreateScene("Test").CreateObject("Effect");
  object.Add<TriggerDestroyer>().Destroy();
  // The object is dead at once, though no frame has been stepped since Destroy.
  EXPECT_FALSE(object.IsAlive());
}

}  // namespace
}  // namespace Vessik::Core
