// Picking a toy of the rack board through the pointer router: the lift, the
// drop back of a finger dragged away, and the sends the holder refuses.
#include "board/ToyPicker.h"

#include <glm/gtc/quaternion.hpp>

#include "BoardFixture.h"
#include "platform/engine/Time.h"

namespace Vessik::Testing {
namespace {

// Each test starts with three toys of each of two kinds on a loaded board and drives them by
// touches, so picker and holder are reached the way a player reaches them.
class ToyPickerTest : public BoardFixture {
 protected:
  ToyPickerTest() {
    LoadBoard();
    PlaceToys({"TealBallToy", "MagentaBlockToy"}, 3);
  }
  // The kind must be on the board: taking the front of an empty list is undefined.
  Engine::SceneObject& First(const char* toyId) { return *ToysOf(toyId).front(); }
};

TEST_F(ToyPickerTest, APressLiftsTheToyOntoTheDragPlaneOutlinedAndSpinning) {
  auto& toy = First("teal_ball");
  auto& picker = *toy.Get<Tavolin::ToyPicker>();
  // Toys can cover one another, so the touch goes to a spot where this one can be seen, and the
  // test stops if there is none.
  auto point = VisiblePoint(toy);
  ASSERT_TRUE(point);
  // The finger is set down and not lifted again, so the toy stays picked for all the checks below.
  Engine::PlayerInput::State().SetTouch(0, *point);
  harness.StepSeconds(0.2);
  EXPECT_TRUE(toy.Get<Engine::Physics::RigidBody>()->IsKinematic());
  EXPECT_TRUE(picker.Outliner()->IsOn());
  EXPECT_TRUE(picker.IsSpinning());
  EXPECT_NEAR(toy.transform().Position().y, 3, 0.06f) << "on the drag plane";
  // The board scale of 1.1 times a pick scale of 1.5, which makes 1.65.
  EXPECT_NEAR(toy.transform().LocalScale().x, 1.1f * 1.5f, 1e-4f);
  EXPECT_EQ(Tavolin::ToyHolder::Instance()->SelectedObject(), &picker);
  EXPECT_TRUE(Rack().GetTavolinObjectList().empty()) << "a held finger sends nothing";
}

TEST_F(ToyPickerTest, AHeldToyTurnsByGameTimeAndStandsStillWhileTimeIsStopped) {
  auto& toy = First("teal_ball");
  auto point = VisiblePoint(toy);
  ASSERT_TRUE(point);
  Engine::PlayerInput::State().SetTouch(0, *point);
  harness.StepSeconds(0.3);  // lifted, its pick pose reached
  ASSERT_TRUE(toy.Get<Tavolin::ToyPicker>()->IsSpinning());
  // Degrees about the world up axis over `seconds` of real time at `scale`.
  auto turned = [&](float scale, double seconds) {
    Engine::Time::SetScale(scale);
    glm::quat before = toy.transform().Rotation();
    harness.StepSeconds(seconds);
    Engine::Time::SetScale(1);
    // The turn is taken relative to the pose before, so the pose the toy was picked in does not
    // matter and one measurement can follow another.
    return glm::degrees(glm::angle(toy.transform().Rotation() * glm::inverse(before)));
  };
  // The same second of real time gives the full turn at scale 1, half of it at 0.5 and none at 0,
  // which shows that the spin follows the scaled time.
  EXPECT_NEAR(turned(1, 1.0), Tavolin::ToyPicker::SpinDegreesPerSecond, 1.0f);
  EXPECT_NEAR(turned(0.5f, 1.0), Tavolin::ToyPicker::SpinDegreesPerSecond / 2, 1.0f);
  EXPECT_NEAR(turned(0, 1.0), 0.0f, 1e-3f);
}

TEST_F(ToyPickerTest, AFingerDraggedAwayDropsTheToyBackAtBoardSize) {
  // A toy seen at its centre stays under a still finger while it lifts.
  Engine::SceneObject* picked = nullptr;
  std::optional<glm::vec2> point;
  for (auto& candidate : ToysOf("teal_ball")) {
    glm::vec2 centre(Engine::Camera::Main()->WorldToScreen(candidate->transform().Position()));
    // An empty optional is unequal to any point, so a hidden toy is passed over, as is one that
    // can be seen only away from its centre.
    if (VisiblePoint(*candidate) == centre) {
      picked = candidate.Get();
      point = centre;
      break;
    }
  }
  ASSERT_TRUE(picked);
  auto& toy = *picked;
  glm::vec3 before = toy.transform().Position();
  auto& device = Engine::PlayerInput::State();
  device.SetTouch(0, *point);
  // The finger rests on the toy for three frames, long enough to pick it up before it is dragged
  // off.
  harness.StepFrames(3);
  device.SetTouch(0, {point->x, 1880});  // past the far wall, over no toy
  // Gives the toy time to settle back before the finger leaves the screen, so the release finds
  // nothing selected to send.
  harness.StepSeconds(0.3);
  device.ReleaseTouch(0);
  harness.StepFrames(2);
  EXPECT_TRUE(Rack().GetTavolinObjectList().empty());
  EXPECT_FALSE(toy.Get<Engine::Physics::RigidBody>()->IsKinematic());
  EXPECT_NEAR(toy.transform().LocalScale().x, 1.1f, 1e-4f);
  // Compares x and z alone: the toy should be back over its old spot, while its height may differ.
  EXPECT_LT(glm::distance(glm::vec2(toy.transform().Position().x, toy.transform().Position().z), glm::vec2(before.x, before.z)), 0.2f);
  EXPECT_FALSE(toy.Get<Tavolin::ToyPicker>()->Outliner()->IsOn());
  EXPECT_EQ(Tavolin::ToyHolder::Instance()->SelectedObject(), nullptr);
}

TEST_F(ToyPickerTest, AReleaseWhileAnotherToyFliesToTheRackSendsNothing) {
  ASSERT_TRUE(TapToyOfKind("teal_ball"));
  // The case depends on the first toy still being in flight at the second tap, so this is checked
  // and not assumed.
  ASSERT_TRUE(Tavolin::ToyHolder::Instance()->IsAnyToyMoving());
  ASSERT_TRUE(TapToyOfKind("magenta_block"));
  // Long enough for the first toy to arrive, and for a wrongly accepted second one to show up in
  // the rack.
  harness.StepSeconds(0.3);
  EXPECT_EQ(RackKinds(), std::vector<std::string>{"teal_ball"});
}

// The clone suffix does not count towards the length: X(Clone) is one character and takes the
// fixed pose, XY(Clone) is two and does not. The name is read at each call, so renaming one toy
// covers all the cases.
TEST_F(ToyPickerTest, OnlyAOneCharacterModelTakesTheFixedPickPose) {
  auto& picker = *First("teal_ball").Get<Tavolin::ToyPicker>();
  EXPECT_EQ(picker.PickedRotation(), glm::vec3(0.0f));
  picker.Owner().SetName("X(Clone)");
  EXPECT_EQ(picker.PickedRotation(), glm::vec3(44.793f, -38.114f, -29.161f));
  picker.Owner().SetName("XY(Clone)");
  EXPECT_EQ(picker.PickedRotation(), glm::vec3(0.0f));
}

// Loads the board but places nothing, because each test needs its own number of toys of each kind.
class RackTest : public BoardFixture {
 protected:
  RackTest() { LoadBoard(); }
};

TEST_F(RackTest, AToyGoesRightAfterTheLastOfItsKindAndTheOthersSlideOn) {
  PlaceToys({"TealBallToy", "MagentaBlockToy", "LimeDrumToy"}, 2);
  for (const char* id : {"teal_ball", "magenta_block", "lime_drum"}) ASSERT_TRUE(SendKind(id));
  // Lets the flights end first, since a toy is not accepted while another one is moving.
  harness.StepSeconds(0.3);
  ASSERT_TRUE(SendKind("teal_ball"));
  // The second teal ball goes in at index 1, and the block and the drum move on to 2 and 3. The
  // list has its new order at once, before the toys have travelled.
  EXPECT_EQ(RackKinds(), (std::vector<std::string>{"teal_ball", "teal_ball", "magenta_block", "lime_drum"}));
  harness.StepSeconds(Tavolin::MatchObjects::ToyMoveDuration + 0.05);
  const auto& rack = Rack().GetTavolinObjectList();
  for (int i = 0; i < 4; ++i) {
    // Order in the list and place on the board must agree: the toy at index i hangs under slot i
    // with no offset.
    EXPECT_EQ(rack[i]->transform().Parent(), Rack().slots[i].Get());
    EXPECT_NEAR(glm::length(rack[i]->transform().LocalPosition()), 0, 1e-4f) << i;
  }
  EXPECT_NEAR(rack[0]->transform().LocalScale().x, 0.7f, 1e-4f) << "the toy's rack scale";
}

TEST_F(RackTest, TheHintStateIsFewerKindsInTheRackThanSlotsLessOne) {
  std::vector<bool> states;
  auto heard = Rack().HintButtonStateChanges.Subscribe(listener, [&](bool state) { states.push_back(state); });
  // One toy of each kind, so no kind can gather a match and leave the rack during the count.
  PlaceToys({"TealBallToy", "MagentaBlockToy", "LimeDrumToy", "WhiteConeToy", "IndigoRingToy", "TealPillToy"}, 1);
  for (const char* id : {"teal_ball", "magenta_block", "lime_drum", "white_cone", "indigo_ring", "teal_pill"}) ASSERT_TRUE(SendKind(id));
  // Guards the look at the last state but one. With seven slots the limit is six: five kinds are
  // fewer and give true, six are not and give false.
  ASSERT_GE(states.size(), 6u);
  EXPECT_TRUE(states[states.size() - 2]) << "five kinds in seven slots";
  EXPECT_FALSE(states.back()) << "six kinds in seven slots";
}

// A flight is announced with false at its start and true at its end. Clearing the rack raises the
// true at once, so that listeners are not left waiting.
TEST_F(RackTest, ClearingTheRackEndsAFlightAndAnnouncesIt) {
  PlaceToys({"TealBallToy"}, 1);
  std::vector<bool> moving;
  int cleared = 0;
  auto a = Rack().OnToyMovingToSlot.Subscribe(listener, [&](bool done) { moving.push_back(done); });
  auto b = Rack().ClearSlots.Subscribe(listener, [&] { ++cleared; });
  ASSERT_TRUE(TapToyOfKind("teal_ball"));
  Rack().ClearSlotsList();
  EXPECT_EQ(moving, (std::vector<bool>{false, true}));
  EXPECT_EQ(cleared, 1);
  // Longer than the flight would have taken. An arrival that still came through would add a third
  // entry.
  harness.StepSeconds(0.3);
  EXPECT_EQ(moving.size(), 2u) << "the cut flight never arrives";
}

}  // namespace
}  // namespace Vessik::Testing
