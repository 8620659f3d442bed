// The rack's help as a player meets it: the hint power-up used on a rack of
// toys tapped through the pointer router, the hint state the button hears,
// the hint button's pulse on game time, and the out-of-boxes rescue.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "../board/BoardFixture.h"
#include "board/MatchHint.h"
#include "board/PairHintTavolinController.h"
#include "board/TavolinZoneClear.h"
#include "board/ToyScaleDataController.h"
#include "economy/PowerUp.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "ui/HintButtonAnimationController.h"

namespace Vessik::Testing {
namespace {

// Each test lays chosen toys on a level 5 board, sends some to the rack and lets them come to
// rest. It then acts on the rack and compares the kinds left there with the hint's stock and the
// analytics events counted by name. The constructor does the shared setup: it stocks the hint with
// five units and subscribes to the button state, so lastState holds the newest value heard.
// Waiting for rest matters before most checks, because toys in flight or merging still change what
// the rack reports.
class RackHintFlowTest : public BoardFixture {
 protected:
  RackHintFlowTest() {
    SetLevel(5);
    LoadBoard();
    hint = &Asset<Economy::PowerUp>("HintPowerUp");
    hint->SetCount(5);
    states = Rack().HintButtonStateChanges.Subscribe(listener, [this](bool state) { lastState = state; });
  }

  // Counts exact name matches among the events recorded so far in the test, so the result is a
  // running total and not the number since the last action.
  int Sent(const std::string& name) const {
    return static_cast<int>(std::count_if(analytics->designEvents.begin(), analytics->designEvents.end(),
                                          [&](const auto& event) { return event.name == name; }));
  }
  void WaitForTheRackToRest() {
    // Both conditions are needed: a toy still flying has not merged yet, and a merge can be under
    // way when no toy is flying.
    harness.StepUntil([&] { return !Rack().IsMatching() && !Tavolin::ToyHolder::Instance()->IsAnyToyMoving(); });
    harness.StepFrames(20);
  }
  // A fresh board of three toys of each kind.
  void FreshBoard(const std::vector<const char*>& kinds) {
    // The board and the rack are emptied before new toys go in, so that nothing from the previous
    // case counts towards a kind. The hint's stock and the recorded events are not reset here.
    Pool().RestartLevel();
    Rack().ClearSlotsList();
    harness.StepFrames(2);
    PlaceToys(kinds, 3);
  }

  Economy::PowerUp* hint = nullptr;
  // Starts false, so expecting true also proves that a state was heard.
  bool lastState = false;
  Engine::Connection states;
};

TEST_F(RackHintFlowTest, TheHintCompletesTheLargestKindOrARandomOneOnAnEmptyRack) {
  struct Case {
    std::vector<std::string> sent;
    std::vector<std::string> placed;  // the rack once the hint has placed its toys
  };
  // The hint brings only what the chosen kind lacks. With two balls and a drum sent it adds one
  // ball; with one of each it adds two balls, as the ball stands further left.
  const std::vector<Case> cases{
      {{"teal_ball", "teal_ball", "lime_drum"}, {"teal_ball", "teal_ball", "teal_ball", "lime_drum"}},
      {{"teal_ball", "lime_drum"}, {"teal_ball", "teal_ball", "teal_ball", "lime_drum"}},  // a tie: the left one
      {{"lime_drum", "teal_ball"}, {"lime_drum", "lime_drum", "lime_drum", "teal_ball"}},
      {{}, {}},  // a random kind, all three of it
  };
  int used = 0;
  for (const auto& [sent, placed] : cases) {
    SCOPED_TRACE(testing::PrintToString(sent));
    FreshBoard({"TealBallToy", "LimeDrumToy"});
    for (const auto& kind : sent) ASSERT_TRUE(SendKind(kind));
    WaitForTheRackToRest();
    EXPECT_TRUE(lastState);
    hint->UsePowerUp();
    ++used;
    // Read before any further frame is stepped, while the completed three are still listed; after
    // the next wait they have merged and are gone.
    std::vector<std::string> rack = RackKinds();
    if (sent.empty()) {
      ASSERT_EQ(rack.size(), 3u);
      EXPECT_EQ(rack[0], rack[1]);
      EXPECT_EQ(rack[1], rack[2]);
    } else {
      EXPECT_EQ(rack, placed);
    }
    WaitForTheRackToRest();
    // The parentheses pick the count-and-value constructor. A case that sent toys leaves one
    // element, the last of placed, such as lime_drum in the first case; the empty case leaves
    // none, and the conditional keeps back() off an empty vector.
    std::vector<std::string> left(sent.empty() ? 0 : 1, placed.empty() ? "" : placed.back());
    EXPECT_EQ(RackKinds(), left) << "the completed kind merged on arrival";
    EXPECT_EQ(Sent("use_hint"), used);
  }
  // Four cases use four units, so one of the five remains.
  EXPECT_EQ(hint->Count(), 5 - used);
}

TEST_F(RackHintFlowTest, AHintWithNothingToMoveGivesItsUnitBackAndSendsNothing) {
  // With one toy of each kind on the board, the ball sent to the rack can never be completed to
  // three.
  PlaceToys({"TealBallToy", "LimeDrumToy"}, 1);
  ASSERT_TRUE(SendKind("teal_ball"));  // the only toy of its kind
  WaitForTheRackToRest();
  hint->UsePowerUp();
  EXPECT_EQ(RackKinds(), std::vector<std::string>{"teal_ball"});
  EXPECT_EQ(hint->Count(), 5);

  Pool().RestartLevel();  // an empty board: no kind to take
  Rack().ClearSlotsList();
  harness.StepFrames(2);
  hint->UsePowerUp();
  EXPECT_EQ(hint->Count(), 5);
  EXPECT_EQ(Sent("use_hint"), 0);

  constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
  hint->SetCount(Largest);  // an edited stock, given back to
  // Called directly and not through UsePowerUp, so no unit was taken first. Giving one back at the
  // largest value would overflow, and the count has to stay where it is.
  Rack().Owner().Get<Tavolin::MatchHint>()->PairHintAutoMatch();
  EXPECT_EQ(hint->Count(), Largest);
}

TEST_F(RackHintFlowTest, FiveKindsInSevenSlotsStillTakeTheHintThatFillsTheRack) {
  PlaceToys({"TealBallToy", "MagentaBlockToy", "LimeDrumToy", "WhiteConeToy", "IndigoRingToy"}, 3);
  // Two balls and one each of four other kinds take six slots, leaving exactly the one slot that
  // the missing ball needs.
  for (const char* id : {"teal_ball", "teal_ball", "magenta_block", "lime_drum", "white_cone", "indigo_ring"}) {
    ASSERT_TRUE(SendKind(id));
  }
  WaitForTheRackToRest();
  ASSERT_EQ(RackKinds().size(), 6u);
  EXPECT_TRUE(lastState);
  hint->UsePowerUp();
  EXPECT_EQ(RackKinds(), (std::vector<std::string>{"teal_ball", "teal_ball", "teal_ball", "magenta_block", "lime_drum",
                                                   "white_cone", "indigo_ring"}))
      << "the third ball fills the seventh slot";
  WaitForTheRackToRest();
  // Seven toys less the three merged balls leave four, in their former order.
  EXPECT_EQ(RackKinds(), (std::vector<std::string>{"magenta_block", "lime_drum", "white_cone", "indigo_ring"}));
  EXPECT_EQ(Sent("use_hint"), 1);
  EXPECT_EQ(hint->Count(), 4);
}

TEST_F(RackHintFlowTest, SixKindsInSevenSlotsSwitchTheHintButtonOff) {
  auto& relay = Engine::SceneObject::Create("HintButton").Add<Tavolin::PairHintTavolinController>();
  relay.powerUp = hint;
  harness.StepFrames(1);
  std::vector<const char*> kinds{"TealBallToy", "MagentaBlockToy", "LimeDrumToy", "WhiteConeToy", "IndigoRingToy",
                                 "TealPillToy"};
  PlaceToys(kinds, 1);
  // A kind with a single toy in the rack needs two more slots to be completed: with five kinds 5 +
  // 2 = 7 still fits, with six 6 + 2 = 8 does not. The state is expected to be true here although
  // the board holds no second toy of any kind.
  for (const char* id : {"teal_ball", "magenta_block", "lime_drum", "white_cone", "indigo_ring"}) ASSERT_TRUE(SendKind(id));
  WaitForTheRackToRest();
  EXPECT_TRUE(lastState) << "five kinds";
  EXPECT_TRUE(hint->PowerUpState());
  ASSERT_TRUE(SendKind("teal_pill"));
  WaitForTheRackToRest();
  EXPECT_FALSE(lastState) << "six kinds";
  EXPECT_FALSE(hint->PowerUpState()) << "relayed to the button's power-up";
}

TEST_F(RackHintFlowTest, TheHintButtonPulsesSixSecondsAfterASendThenEveryFourWhileThereIsStock) {
  auto& button = Engine::SceneObject::Create("HintButton", std::make_unique<Engine::Widgets::RectTransform>());
  auto& pulse = button.Add<UI::Animations::HintButtonAnimationController>();
  pulse.button = static_cast<Engine::Widgets::RectTransform*>(&button.transform());
  PlaceToys({"TealBallToy", "LimeDrumToy"}, 3);
  // Seconds of game time after the send at which the button begins to swell.
  auto swells = [&](double seconds) {
    std::vector<double> starts;
    // The zero point is the moment of the call, so this has to run straight after the send.
    double sent = game().Frame().gameSeconds;
    bool swollen = false;
    // The loop ends only as game time advances, so it must not be called while the time scale is
    // 0.
    while (game().Frame().gameSeconds - sent < seconds) {
      harness.StepFrames(1);
      bool now = button.transform().LocalScale().x > 1.0001f;
      // Only the step from rest to swollen is recorded, so a swelling that lasts many frames
      // counts once.
      if (now && !swollen) starts.push_back(game().Frame().gameSeconds - sent);
      swollen = now;
    }
    return starts;
  };
  ASSERT_TRUE(TapToyOfKind("teal_ball"));
  // Pulses begin at 6, 10 and 14, each with a second swell 1.1 seconds later. Stopping at 15.9
  // takes in the last swell at 15.1 and ends before a pulse at 18.
  std::vector<double> starts = swells(15.9);
  const std::vector<double> expected{6, 7.1, 10, 11.1, 14, 15.1};  // each pulse swells twice
  ASSERT_EQ(starts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(starts[i], expected[i], 0.05) << i;
  EXPECT_NEAR(button.transform().LocalScale().x, 1.0f, 1e-4f);

  Engine::Time::SetScale(0);  // game time stops the pulse
  harness.StepSeconds(10);
  EXPECT_NEAR(button.transform().LocalScale().x, 1.0f, 1e-4f);
  Engine::Time::SetScale(1);

  hint->SetCount(0);  // tested when the wait begins
  ASSERT_TRUE(SendKind("lime_drum"));
  // Twelve seconds span the times 6 and 10 at which the stocked hint pulsed above.
  EXPECT_TRUE(swells(12).empty());
}

TEST_F(RackHintFlowTest, TheRescueSendsEveryRackToyBackToTheBoardWhilePaused) {
  std::vector<const char*> kinds{"TealBallToy", "MagentaBlockToy", "LimeDrumToy", "WhiteConeToy",
                                 "IndigoRingToy", "TealPillToy", "MagentaStarToy"};
  PlaceToys(kinds, 1);
  // Seven different kinds fill the seven slots without a merge to free any.
  for (const char* id : {"teal_ball", "magenta_block", "lime_drum", "white_cone", "indigo_ring", "teal_pill", "magenta_star"}) {
    ASSERT_TRUE(SendKind(id));
  }
  ASSERT_TRUE(harness.StepUntil([&] { return IsOpen("OutOfBoxPopup"); }, 60));
  ASSERT_EQ(Engine::Time::Scale(), 0);
  int cleared = 0;
  auto heard = Rack().ClearSlots.Subscribe(listener, [&] { ++cleared; });
  // Copied before the clearing, which empties the rack's own list; the loop below needs the same
  // toys afterwards.
  Toys::ToyPool::ToyList toys = Rack().GetTavolinObjectList();

  Rack().TavolinZoneClearList();
  harness.StepSeconds(0.25);  // real time; the game stays paused
  EXPECT_EQ(Engine::Time::Scale(), 0);
  EXPECT_TRUE(Rack().GetTavolinObjectList().empty());
  // One event for the whole clearing, not one for each of the seven toys.
  EXPECT_EQ(cleared, 1);
  EXPECT_TRUE(lastState);
  const Engine::Bounds spawn = Asset<Toys::GameZone>("GameZone").spawnBounds;
  for (const auto& toy : toys) {
    ASSERT_TRUE(toy);
    glm::vec3 at = toy->transform().Position();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(at[axis], spawn.min()[axis] - 1e-3f) << toy->Name();
      EXPECT_LE(at[axis], spawn.max()[axis] + 1e-3f) << toy->Name();
    }
    EXPECT_EQ(toy->transform().Parent(), nullptr);
    // The expected size is the shared default scale times the toy's own factor, so kinds may
    // differ in size.
    float boardSize = Toys::ToyScaleDataController::Instance()->DefaultToyScale().x * toy->Get<Tavolin::ToyPicker>()->scaleValue;
    EXPECT_NEAR(toy->transform().LocalScale().x, boardSize, 1e-3f) << "its board size";
    // The toy has to be a full board toy again: moved by physics, with its collider on and no
    // longer marked as in a slot.
    EXPECT_FALSE(toy->Get<Engine::Physics::RigidBody>()->IsKinematic());
    EXPECT_TRUE(toy->Get<Engine::Physics::Collider>()->IsEnabled());
    EXPECT_FALSE(toy->Get<Tavolin::ToyPicker>()->isInSlot);
  }

  // The time scale is still 0 here, so the game has to run again before the toys can settle.
  Levels::LevelTimeManager::UnPauseGame();  // as the popup's clear action goes on
  WaitForBoardToSettle();
  ASSERT_TRUE(SendKind("teal_ball"));
  WaitForTheRackToRest();
  EXPECT_EQ(RackKinds(), std::vector<std::string>{"teal_ball"}) << "the toys play again";
}

}  // namespace
}  // namespace Vessik::Testing
