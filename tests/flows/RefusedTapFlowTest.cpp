// A tap on a toy while another still flies to the rack, as a quick player
// taps: the rack refuses it, and the toy lies down again where it lay, at
// its size, until the player taps it again.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "InLevelFixture.h"
#include "platform/physics/RigidBody.h"

namespace Vessik::Testing {
namespace {

using RefusedTapFlowTest = InLevelFixture;

// A toy of another kind than `sent` that the camera sees, on the board.
Engine::SceneObject* AnotherToy(const std::string& sent) {
  for (const auto& [id, toys] : Toys::ToyPool::Instance()->Kinds()) {
    if (id == sent) continue;
    for (const auto& toy : toys) {
      if (toy && !toy->Get<Tavolin::ToyPicker>()->isInSlot) return toy.Get();
    }
  }
  return nullptr;
}

TEST_F(RefusedTapFlowTest, ATapRefusedDuringAFlightLeavesTheToyWhereItLayAtItsSize) {
  for (int framesApart = 2; framesApart <= 5; ++framesApart) {
    SCOPED_TRACE(framesApart);
    Start(2);
    Play();
    harness->StepSeconds(2);  // the toys at rest
    std::string first = Toys::ToyPool::Instance()->Kinds().front().first;
    Engine::SceneObject* refused = AnotherToy(first);
    ASSERT_TRUE(refused);
    glm::vec3 lay = refused->transform().Position();
    glm::vec3 size = refused->transform().LocalScale();

    ASSERT_TRUE(SendOne(first));  // a press and a release, two frames
    harness->StepFrames(framesApart - 2);
    ASSERT_TRUE(Tavolin::ToyHolder::Instance()->IsAnyToyMoving());
    ASSERT_TRUE(TapToy(*refused));
    harness->StepSeconds(0.5);

    auto* picker = refused->Get<Tavolin::ToyPicker>();
    EXPECT_FALSE(picker->isInSlot);
    EXPECT_EQ(RackCount(), 1);
    EXPECT_NEAR(refused->transform().LocalScale().x, size.x, 1e-3f) << "still enlarged";
    EXPECT_LT(glm::distance(refused->transform().Position(), lay), 0.3f) << "still lifted";
    EXPECT_FALSE(refused->Get<Engine::Physics::RigidBody>()->IsKinematic());
    EXPECT_FALSE(picker->IsSpinning());
    EXPECT_NE(Tavolin::ToyHolder::Instance()->SelectedObject(), picker);

    ASSERT_TRUE(TapToy(*refused)) << "tapped again once the rack is still";
    harness->StepSeconds(0.3);
    EXPECT_TRUE(picker->isInSlot);
    EXPECT_EQ(RackCount(), 2);
  }
}

}  // namespace
}  // namespace Vessik::Testing
