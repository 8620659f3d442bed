// The pair board's toys and match zone in the shipped board scene: the
// throw, the control window, the refusals, and the faults that must not
// come back (a vanished partner, a hint during the pull, a board without
// a tagged matcher).
#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"
#include "board/MatchHint.h"
#include "board/Matcher.h"
#include "board/ToyMovement.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RigidBody.h"

namespace Vessik::Testing {
namespace {

using Engine::Services::Vibration;
using Toys::MatchZoneState;

// Runs each test on a freshly loaded gameHatch board. Toys are driven by direct calls to their
// ToyMovement and by placing their bodies over the match zone, so a test decides exactly when a
// release and an entry happen.
class PairMatcherTest : public BoardFixture {
 protected:
  PairMatcherTest() : BoardFixture("quorrel") {
    LoadBoard("gameHatch");
    // Pausing goes through static calls, so the pause is cleared both here and in the destructor;
    // the ZeroWhilePaused row, for one, ends while still paused.
    Levels::LevelTimeManager::UnPauseGame();
  }
  ~PairMatcherTest() override { Levels::LevelTimeManager::UnPauseGame(); }

  // Found by tag on each call, so the board scene must be loaded first.
  Toys::Matcher& Zone() { return *Engine::FindTagged("Matcher")->Get<Toys::Matcher>(); }
  // A toy of `kind` resting on the board.
  Engine::SceneObject& SpawnToy(const char* kind, glm::vec3 at = {0, 1, 3}) {
    Engine::SceneObject* made = nullptr;
    // The spawner hands the toy over through the callback, so frames are stepped until the
    // callback has run.
    Spawner().Spawn(Kind(kind), at, [&](Engine::SceneObject& toy) { made = &toy; });
    harness.StepUntil([&] { return made != nullptr; }, 60);
    EXPECT_NE(made, nullptr);
    harness.StepFrames(2);
    return *made;
  }
  static Toys::ToyMovement& Movement(Engine::SceneObject& toy) { return *toy.Get<Toys::ToyMovement>(); }
  static Engine::Physics::RigidBody& Body(Engine::SceneObject& toy) { return *toy.Get<Engine::Physics::RigidBody>(); }
  // Puts the toy at rest in the middle of the zone.
  void DropIntoZone(Engine::SceneObject& toy) {
    // Speed left from a fall or an earlier push would carry the toy on, so it is cleared before
    // the move. Calling this every frame holds a toy in the zone against the push.
    Body(toy).SetVelocity(glm::vec3(0));
    Body(toy).SetPosition(Zone().transform().Position() + glm::vec3(0, 0.6f, 0));
  }
  // Counts since the list was last cleared; tests clear vibration->played to begin a new count.
  int Refusals() const { return static_cast<int>(std::count(vibration->played.begin(), vibration->played.end(), Vibration::Nope)); }
};

// Each row: frame displacements sampled at one frame time, and the throw.
struct ThrowCase {
  const char* name;
  std::vector<glm::vec3> velocities;  // world units per second, one per frame
  float frameSeconds;
  bool paused;
  glm::vec3 thrown;
};

class ThrowTableTest : public PairMatcherTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowTableTest, TheMeanOfTheLastFramesOverFiveIsThrown) {
  const ThrowCase& row = GetParam();
  auto& movement = Movement(SpawnToy("TealBallToy"));
  // Each sample runs from the origin to velocity times frame time, so dividing by the frame time
  // gives the row's velocity back. With a frame time of 0 that division would be 0/0.
  for (glm::vec3 velocity : row.velocities) movement.AddToVelocityQueue(glm::vec3(0), velocity * row.frameSeconds, row.frameSeconds);
  // Paused only after the samples are queued, so a zero result comes from reading the average
  // during a pause and not from an empty queue.
  if (row.paused) Levels::LevelTimeManager::PauseGame();
  glm::vec3 thrown = movement.GetAverageVelocity();
  EXPECT_TRUE(std::isfinite(thrown.x) && std::isfinite(thrown.z));
  EXPECT_NEAR(thrown.x, row.thrown.x, 1e-3f);
  EXPECT_EQ(thrown.y, 0);
  EXPECT_NEAR(thrown.z, row.thrown.z, 1e-3f);
}

// The sum is divided by five however few samples there are: two of 10 give 20 / 5 = 4. An axis is
// capped at 20 either way, so 30 gives 20 / 5 = 4 and -30 gives -4, and y is dropped. With six
// samples the oldest, 50, falls out, leaving 25 / 5 = 5.
INSTANTIATE_TEST_SUITE_P(
    Throws, ThrowTableTest,
    ::testing::Values(ThrowCase{"TwoSamplesThrowTwoFifths", {{10, 0, 5}, {10, 0, 5}}, 1 / 60.0f, false, {4, 0, 2}},
                      ThrowCase{"FastAxesCountTwenty", {{30, 7, -30}}, 1 / 60.0f, false, {4, 0, -4}},
                      ThrowCase{"OnlyTheLastFiveCount", {{50, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 0, 0}}, 1 / 60.0f, false, {5, 0, 0}},
                      ThrowCase{"ZeroWhilePaused", {{10, 0, 5}}, 1 / 60.0f, true, {0, 0, 0}},
                      ThrowCase{"AFrameOfNoGameTimeIsSkipped", {{10, 0, 5}}, 0, false, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PairMatcherTest, AReleaseMovingOutFallsWhileOneInsideStaysKinematic) {
  auto& toy = SpawnToy("TealBallToy");
  auto& movement = Movement(toy);
  movement.OnEnterMatchingZone();
  ASSERT_EQ(movement.ZoneState(), MatchZoneState::Inside);
  // Set by hand so that the release has a kinematic state to keep or to clear.
  Body(toy).SetKinematic(true);
  movement.OnReleased();
  EXPECT_TRUE(Body(toy).IsKinematic()) << "an Inside toy stays where it is";

  movement.OnGrabbed(glm::vec2(540, 960));
  EXPECT_EQ(movement.ZoneState(), MatchZoneState::MovingOut);
  // One unit in 1/60 s is 60 per second, which the cap and the division by five would turn into a
  // throw of 4 on x and z. The zero velocity below therefore shows that the throw was dropped, not
  // that there was none.
  movement.AddToVelocityQueue(glm::vec3(0), glm::vec3(1, 0, 1), 1 / 60.0f);
  movement.OnReleased();
  EXPECT_FALSE(Body(toy).IsKinematic());
  EXPECT_EQ(Body(toy).Velocity(), glm::vec3(0)) << "a MovingOut toy just falls";
  // The control window opens on this release too, though nothing was thrown.
  EXPECT_TRUE(movement.IsControlled());
}

TEST_F(PairMatcherTest, APausedGrabOnlyChangesTheLayerAndAReleaseAtTimeScaleZeroThrowsNoNaN) {
  auto& toy = SpawnToy("TealBallToy");
  auto& movement = Movement(toy);
  Levels::LevelTimeManager::PauseGame();
  movement.OnGrabbed(glm::vec2(540, 960));
  EXPECT_EQ(toy.Layer(), Engine::Physics::LayerMask::LayerNamed("Grabbed"));
  EXPECT_FALSE(movement.IsGrabbed());
  EXPECT_FALSE(Body(toy).IsKinematic());
  Levels::LevelTimeManager::UnPauseGame();

  // Held and following, then a frame of no game time, then the release.
  movement.OnGrabbed(harness.ScreenPointOf(toy.transform().Position()));
  harness.StepFrames(4);
  ASSERT_EQ(movement.Tracking(), Toys::TrackingState::Following);
  Levels::LevelTimeManager::PauseGame();
  harness.StepFrames(1);
  // Unpaused before the release, since a paused average is zero and would hide a NaN left by the
  // frame without game time.
  Levels::LevelTimeManager::UnPauseGame();
  movement.OnReleased();
  glm::vec3 velocity = Body(toy).Velocity();
  EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y) && std::isfinite(velocity.z));
}

TEST_F(PairMatcherTest, TheControlWindowTakesAToyAt1Point9SecondsAndPushesOneBackAt2Point1) {
  // With this setting off no refusal is played, and the counts below would stay at zero.
  Asset<Core::Settings>("Settings").SetIsVibrationOn(true);
  auto& early = SpawnToy("TealBallToy", {-3, 1, 3});
  Movement(early).OnReleased();
  // The window runs two seconds from OnReleased. The three frames after the drop add about 0.05 s,
  // so the toy is still inside it at about 1.95 s.
  StepSeconds(1.9);
  DropIntoZone(early);
  harness.StepFrames(3);
  EXPECT_EQ(Zone().ToyInFirstSlot(), &Movement(early));

  auto& late = SpawnToy("LimeDrumToy", {3, 1, 3});
  Movement(late).OnReleased();
  StepSeconds(2.1);
  vibration->played.clear();
  DropIntoZone(late);
  // One step later it is pushed back, towards the board and to the left.
  harness.StepFrames(2);
  glm::vec3 pushed = Body(late).Velocity();
  EXPECT_NEAR(pushed.x, Zone().force.x, 0.3f);
  EXPECT_NEAR(pushed.z, Zone().force.z, 0.5f);
  EXPECT_EQ(Movement(late).ZoneState(), MatchZoneState::MovingOut);
  EXPECT_EQ(Refusals(), 1);
  // Held inside for 2.5 s more: pushed every step, refused at most once a second.
  for (int frame = 0; frame < 150; ++frame) {
    DropIntoZone(late);
    harness.StepFrames(1);
  }
  // The first refusal is still in the count. At one a second, 2.5 s more adds one or two, hence
  // two to three in all.
  EXPECT_GE(Refusals(), 2);
  EXPECT_LE(Refusals(), 3);
  EXPECT_EQ(Zone().ToyInFirstSlot(), &Movement(early)) << "slot 1 keeps its toy";
}

TEST_F(PairMatcherTest, NoRefusalInTheZonesFirstSecondNorWithVibrationOff) {
  Asset<Core::Settings>("Settings").SetIsVibrationOn(true);
  // Never released, so it has no control window and the zone pushes it back.
  auto& toy = SpawnToy("TealBallToy");
  vibration->played.clear();
  DropIntoZone(toy);
  harness.StepFrames(4);
  EXPECT_EQ(Movement(toy).ZoneState(), MatchZoneState::MovingOut) << "pushed back all the same";
  EXPECT_EQ(Refusals(), 0);

  Asset<Core::Settings>("Settings").SetIsVibrationOn(false);
  // Takes the zone past its silent first second, so that only the setting can keep it quiet. The
  // 90 frames that follow last longer than the one-second gap between refusals.
  StepSeconds(1.5);
  for (int frame = 0; frame < 90; ++frame) {
    DropIntoZone(toy);
    harness.StepFrames(1);
  }
  EXPECT_EQ(Refusals(), 0);
}

// A partner destroyed by other means while a toy of its kind comes in:
// slot 1 empties with the refusal; nothing touches the destroyed toy.
TEST_F(PairMatcherTest, AVanishedPartnerEmptiesSlotOneInsteadOfMatching) {
  Asset<Core::Settings>("Settings").SetIsVibrationOn(true);
  // Gets past the zone's first second, in which the one refusal expected below would not be
  // played.
  StepSeconds(1.1);
  auto& first = SpawnToy("TealBallToy", {-3, 1, 3});
  auto& partner = SpawnToy("TealBallToy", {3, 1, 3});
  Movement(first).OnReleased();
  DropIntoZone(first);
  harness.StepFrames(3);
  ASSERT_EQ(Zone().ToyInFirstSlot(), &Movement(first));
  int stars = Asset<Economy::Resource>("LevelStars").Amount();
  Engine::Destroy(first);
  // Lets the destruction take effect before the partner comes in.
  harness.StepFrames(1);
  vibration->played.clear();
  Movement(partner).OnReleased();
  DropIntoZone(partner);
  harness.StepFrames(3);
  EXPECT_EQ(Asset<Economy::Resource>("LevelStars").Amount(), stars) << "no match was paid";
  EXPECT_EQ(Refusals(), 1);
  // Taken into slot 1 on a later step.
  harness.StepFrames(3);
  EXPECT_EQ(Zone().ToyInFirstSlot(), &Movement(partner));
  // Any other error logged during the run fails the test, even when the slots and stars end up
  // right.
  for (const auto& entry : harness.logs().Entries()) {
    if (entry.level == Engine::LogLevel::Error && !entry.message.starts_with("omg ")) ADD_FAILURE() << entry.message;
  }
}

// The hint during the 0.4 s pull finds nothing to match: its unit comes back, nothing is paid twice.
TEST_F(PairMatcherTest, AHintDuringThePullGivesItsUnitBackAndPaysNothing) {
  auto& hint = Asset<Economy::PowerUp>("HintPowerUp");
  auto& stars = Asset<Economy::Resource>("LevelStars");
  stars.SetAmount(0);
  auto& first = SpawnToy("TealBallToy", {-3, 1, 3});
  auto& partner = SpawnToy("TealBallToy", {3, 1, 3});
  Movement(first).OnReleased();
  DropIntoZone(first);
  harness.StepFrames(3);
  Movement(partner).OnReleased();
  DropIntoZone(partner);
  harness.StepFrames(3);
  // The star is paid as the match is made, about 0.05 s after the drop, so the hint below is
  // called while the pull is still running.
  ASSERT_EQ(stars.Amount(), 1);
  int analyticsBefore = static_cast<int>(analytics->designEvents.size());
  hint.SetCount(3);
  Engine::FindTagged("Matcher")->Get<Tavolin::MatchHint>()->PairHintAutoMatch();
  // PairHintAutoMatch takes no unit itself: a hint that works leaves the count alone, as the next
  // test shows, and one that finds nothing adds one. Called directly, with no unit spent
  // beforehand, it turns 3 into 4.
  EXPECT_EQ(hint.Count(), 4) << "the unit is given back";
  EXPECT_EQ(stars.Amount(), 1);
  EXPECT_EQ(static_cast<int>(analytics->designEvents.size()), analyticsBefore) << "no use_hint";
  StepSeconds(2);
  EXPECT_EQ(LiveToyCount(), 0);
  EXPECT_EQ(stars.Amount(), 1);
}

// With a single kind on the board the random choice has one outcome, so the result is fixed.
TEST_F(PairMatcherTest, TheHintTakesARandomFreeKindIntoBothSlots) {
  auto& hint = Asset<Economy::PowerUp>("HintPowerUp");
  SpawnToy("TealBallToy", {-3, 1, 3});
  SpawnToy("TealBallToy", {3, 1, 3});
  WaitForBoardToSettle();
  hint.SetCount(2);
  Engine::FindTagged("Matcher")->Get<Tavolin::MatchHint>()->PairHintAutoMatch();
  EXPECT_EQ(hint.Count(), 2);
  StepSeconds(2);
  EXPECT_EQ(LiveToyCount(), 0);
}

}  // namespace
}  // namespace Vessik::Testing


namespace Vessik::Testing {
namespace {

TEST_F(PairMatcherTest, TheNearerSlotBecomesSlotOneAndTheSlotsStayExchanged) {
  ASSERT_LT(Zone().firstSlot->Position().x, Zone().secondSlot->Position().x) << "slot 1 starts on the left";
  auto& first = SpawnToy("TealBallToy", {-3, 1, 3});
  auto& partner = SpawnToy("TealBallToy", {3, 1, 3});
  Movement(first).OnReleased();
  // Placed over the right slot instead of the middle, which makes that slot the nearer one.
  Body(first).SetPosition(Zone().secondSlot->Position() + glm::vec3(0, 0.6f, 0));
  harness.StepFrames(3);
  ASSERT_EQ(Zone().ToyInFirstSlot(), &Movement(first));
  // The zone exchanges its two slot transforms, so firstSlot now refers to the one on the right.
  // Code that reads the slots cannot take firstSlot to be the left one.
  EXPECT_GT(Zone().firstSlot->Position().x, Zone().secondSlot->Position().x) << "the right slot is slot 1 now";
  Movement(partner).OnReleased();
  DropIntoZone(partner);
  StepSeconds(2);
  EXPECT_EQ(LiveToyCount(), 0);
  // Finishing a match does not undo the exchange.
  EXPECT_GT(Zone().firstSlot->Position().x, Zone().secondSlot->Position().x) << "and stays so";
}

}  // namespace
}  // namespace Vessik::Testing
