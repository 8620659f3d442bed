// The showcase's slots: the new kinds in order, one copy a slot, copies that
// take no part in play and keep turning while the game is paused.
#include "level/ShowcaseController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ShowcaseRotator.h"
#include "board/Toy.h"
#include "board/ToyMovement.h"
#include "board/ToyPicker.h"
#include "platform/addressing/AssetAddressing.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RigidBody.h"
#include "support/TestGame.h"

namespace Vessik::Levels {
namespace {

using Engine::SceneObject;
using Engine::Addressing::ModelReference;

// Four slots and five loadable models, so one more kind can be asked for than there is room.
class ShowcaseControllerTest : public ::testing::Test {
 protected:
  ShowcaseControllerTest() {
    for (const char* key : {"Duck", "Drum", "Kite", "Yoyo", "Ball"}) {
      // The models carry physics and play components so that the tests can see them gone from the
      // copies. The 0.5 scale is what a copy's own scale is checked against.
      Engine::Addressing::AssetAddressing::Current().AddModel(key, [](SceneObject& model) {
        model.Add<Engine::Physics::RigidBody>();
        model.Add<Engine::Physics::BoxCollider>();
        model.Add<Toys::Toy>();
        model.Add<Toys::ToyMovement>();
        model.Add<Tavolin::ToyPicker>().scaleValue = 0.5f;
      });
    }
    showcase = &SceneObject::Create("ShowcaseController").Add<ShowcaseController>();
    for (int i = 0; i < 4; ++i) {
      auto& slot = SceneObject::Create("Slot" + std::to_string(i));
      slot.transform().SetPosition({3.0f * i, 0, 500});
      // The rotator sits on the slot, so the slot turns and the copy turns with it as its child.
      slot.Add<Toys::ShowcaseRotator>();
      showcase->slots.emplace_back(slot.transform());
    }
  }
  static std::vector<ModelReference> Models(std::vector<std::string> keys) {
    std::vector<ModelReference> models;
    for (auto& key : keys) models.push_back({key});
    return models;
  }
  // The name of the copy in each slot ("" for none); a slot with two copies reads "2 copies".
  std::vector<std::string> Slots() const {
    std::vector<std::string> names;
    for (const auto& slot : showcase->slots) {
      int count = slot->ChildCount();
      names.push_back(count == 0 ? "" : count == 1 ? slot->Child(0).Owner().Name() : std::to_string(count) + " copies");
    }
    return names;
  }

  Testing::TestGame harness;
  ShowcaseController* showcase = nullptr;
};

// One call of SetSlots: the keys asked for, the names expected slot by slot, and the number
// GetSlots() returns afterwards.
struct SlotCase {
  std::vector<std::string> toys;
  std::vector<std::string> slots;
  int counted;
};

TEST_F(ShowcaseControllerTest, TheNewKindsFillTheSlotsInOrderAndABadReferenceLeavesItsSlotEmpty) {
  const std::vector<SlotCase> cases = {
      {{"Duck", "Drum", "Kite"}, {"Duck(Clone)", "Drum(Clone)", "Kite(Clone)", ""}, 3},
      {{"Duck", "Drum", "Kite", "Yoyo", "Ball"}, {"Duck(Clone)", "Drum(Clone)", "Kite(Clone)", "Yoyo(Clone)"}, 4},
      {{"Duck", "Teapot", "Kite"}, {"Duck(Clone)", "", "Kite(Clone)", ""}, 3},
  };
  for (const auto& c : cases) {
    for (const auto& slot : showcase->slots) {
      // Copies of the case before are destroyed and a frame is run before the next fill; one left
      // behind would make its slot read "2 copies".
      for (int i = 0; i < slot->ChildCount(); ++i) Engine::Destroy(slot->Child(i).Owner());
    }
    harness.StepFrames(1);
    showcase->SetSlots(Models(c.toys));
    // Models arrive some frames after the request, so the slots are read after stepping.
    harness.StepFrames(3);
    EXPECT_EQ(Slots(), c.slots) << c.toys.size();
    // Five kinds count as 4, the number of slots. The unregistered Teapot still counts, giving 3
    // although two slots are filled.
    EXPECT_EQ(showcase->GetSlots(), c.counted);
  }
  EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Warning, "no model is registered as 'Teapot'"));
}

TEST_F(ShowcaseControllerTest, AModelAskedAgainWhileItLoadsFillsTheRequestsOwnSlot) {
  auto& slots = showcase->slots;
  // No frame runs between these two requests, so the second comes before the first has finished.
  // Each must still land in the slot it named.
  showcase->Spawn({"Duck"}, *slots[0]);
  showcase->Spawn({"Duck"}, *slots[1]);  // still loading: queued with its own slot
  harness.StepFrames(3);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Duck(Clone)", "Duck(Clone)", "", ""}));
  showcase->Spawn({"Duck"}, *slots[2]);  // loaded: at once
  harness.StepFrames(2);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Duck(Clone)", "Duck(Clone)", "Duck(Clone)", ""}));
  // Three copies came from one load: the queued request and the late one both reuse it.
  EXPECT_EQ(Engine::Addressing::AssetAddressing::Current().LoadCount("Duck"), 1);
}

TEST_F(ShowcaseControllerTest, ACopyTakesNoPartInPlayAndTurnsWhilePaused) {
  // Paused before the request, so loading and filling the slot must also work with the time scale
  // at 0.
  Engine::Time::SetScale(0);
  showcase->SetSlots(Models({"Duck"}));
  harness.StepFrames(3);
  Engine::Transform& slot = *showcase->slots[0];
  // Stops the test here if the slot is empty, since the next line takes its first child.
  ASSERT_EQ(slot.ChildCount(), 1);
  SceneObject& copy = slot.Child(0).Owner();
  EXPECT_EQ(copy.Layer(), Engine::Physics::LayerMask::LayerNamed("ShowcaseToy"));
  EXPECT_EQ(copy.Get<Engine::Physics::RigidBody>(), nullptr);
  EXPECT_EQ(copy.Get<Engine::Physics::Collider>(), nullptr);
  EXPECT_EQ(copy.Get<Toys::Toy>(), nullptr);
  EXPECT_EQ(copy.Get<Toys::ToyMovement>(), nullptr);
  // The copy sits at the slot's own origin; off centre, it would circle the slot as the slot
  // turns.
  EXPECT_EQ(copy.transform().LocalPosition(), glm::vec3(0));
  EXPECT_FLOAT_EQ(copy.transform().LocalScale().x, 0.5f);
  // Taken by value, to hold the rotation from before the second passes.
  glm::quat before = slot.Rotation();
  harness.StepSeconds(1);
  // The dot product of two unit quaternions is the cosine of half the angle between them, so it is
  // 1 with no turn. A difference of 0.001 means a turn of about 5 degrees.
  EXPECT_GT(std::abs(glm::dot(before, slot.Rotation()) - 1), 1e-3f);  // turned on real time
  EXPECT_EQ(copy.transform().Position(), slot.Position());
}

}  // namespace
}  // namespace Vessik::Levels
