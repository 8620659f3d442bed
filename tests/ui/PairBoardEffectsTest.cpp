// What the pair board's match zone shows on a match and on a toy placed in a
// slot, and the hatches a match opens, on the shipped gameHatch board of a
// Quorrel run. The pair matcher raises Matched and ToyPlaced; here the tests
// call the handlers those events reach.
#include "board/BoardFixture.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Animator.h"
#include "ui/HatchAnimationController.h"
#include "ui/MatchEffectController.h"
#include "ui/NewHatchAnimationController.h"
#include "ui/ToyPlaceEffectController.h"

namespace Vessik::Testing {
namespace {

using Engine::ObjectRef;
using Engine::SceneObject;

// Calls the effect and hatch handlers directly on the loaded board, then looks up what they made
// or changed by object name and steps time to see it end. Effects are found as clones of their
// template, hatches by their animator's state, and the shredder blades by their rotation against
// the number of physics steps taken.
class PairBoardEffectsTest : public BoardFixture {
 protected:
  PairBoardEffectsTest() : BoardFixture("quorrel") { LoadBoard("gameHatch"); }

  static std::vector<SceneObject*> Named(const char* name) {
    std::vector<SceneObject*> found;
    Engine::VisitObjects(false, [&](SceneObject& object) {
      // Returning true carries the visit on past a match, so duplicates are found and the tests
      // can insist on exactly one.
      if (object.Name() == name) found.push_back(&object);
      return true;
    });
    return found;
  }
  // The name must belong to an object with an Animator, as neither lookup is checked.
  static Engine::Widgets::Animator& AnimatorOf(const char* name) { return *Engine::FindNamed(name)->Get<Engine::Widgets::Animator>(); }
};

TEST_F(PairBoardEffectsTest, AMatchBurstsAtTheMergePointUntilItsLongestParticleEffectHasPlayed) {
  auto& effects = *Engine::FindOfType<UI::MatchEffectController>();
  effects.OnToysMerged();
  auto made = Named("MatchEffect(Clone)");
  ASSERT_EQ(made.size(), 1u);
  // The reference turns false once the object is destroyed, so it can still be asked after the
  // effect has ended, where a plain pointer would dangle.
  ObjectRef<SceneObject> burst(made.front());
  glm::vec3 mergePoint = Engine::FindNamed("MergePoint")->transform().Position();
  EXPECT_LT(glm::distance(burst->transform().Position(), mergePoint), 1e-4f);
  StepSeconds(0.8);  // the confetti lasts 0.9 s
  EXPECT_TRUE(burst);
  // Brings the total to 1.0 s, past the 0.9 s of the longest effect.
  StepSeconds(0.2);
  EXPECT_FALSE(burst);
}

TEST_F(PairBoardEffectsTest, AToyPlacedPuffsWhereItArrivedUntilThePuffHasPlayed) {
  auto& effects = *Engine::FindOfType<UI::ToyPlaceEffectController>();
  glm::vec3 slot(1, 1.2f, -3);
  glm::quat turn = Engine::Transform::EulerToQuat({0, 45, 0});
  effects.OnToysPlaced(slot, turn);
  auto made = Named("ToyPlaceEffect(Clone)");
  ASSERT_EQ(made.size(), 1u);
  ObjectRef<SceneObject> puff(made.front());
  EXPECT_LT(glm::distance(puff->transform().Position(), slot), 1e-4f);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared:
  // near 1 means the same turn.
  EXPECT_GT(std::abs(glm::dot(puff->transform().Rotation(), turn)), 1 - 1e-5f);
  StepSeconds(0.45);
  EXPECT_FALSE(puff);
}

// Copies of a template without particle effects are destroyed as they are
// made (they read as gone at once); no template, no copy.
TEST_F(PairBoardEffectsTest, AnEffectTemplateWithoutParticlesGivesCopiesThatGoAtOnceAndNoTemplateGivesNone) {
  auto& bare = SceneObject::CreateTemplate("BareEffect");
  auto& zone = *Engine::FindNamed("MatchZone");
  auto& placing = zone.Add<UI::ToyPlaceEffectController>();
  placing.toyPlaceEffectPrefab = &bare;
  auto& matching = zone.Add<UI::MatchEffectController>();
  matching.matchEffectPrefab = &bare;
  matching.mergePoint = &Engine::FindNamed("MergePoint")->transform();
  harness.StepFrames(1);
  placing.OnToysPlaced({0, 1, -3}, glm::quat(1, 0, 0, 0));
  matching.OnToysMerged();
  // Checked before any frame is stepped, so the copies must be gone as soon as the handlers
  // return.
  EXPECT_TRUE(Named("BareEffect(Clone)").empty());

  // The same two calls with nothing to copy: they must make no object and, as the last check
  // shows, log no error.
  placing.toyPlaceEffectPrefab = nullptr;
  matching.matchEffectPrefab = nullptr;
  placing.OnToysPlaced({0, 1, -3}, glm::quat(1, 0, 0, 0));
  matching.OnToysMerged();
  harness.StepFrames(1);
  EXPECT_TRUE(Named("BareEffect(Clone)").empty());
  EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Error), 0);
}

TEST_F(PairBoardEffectsTest, AMatchOpensBothHatchesAndTheyCloseAgain) {
  // Both start closed, so the open state seen later comes from the handlers.
  EXPECT_EQ(AnimatorOf("Hatch").CurrentState(), "Closed");
  EXPECT_EQ(AnimatorOf("NewHatch").CurrentState(), "Closed");
  Engine::FindOfType<UI::Animations::HatchAnimationController>()->OnToyMatched();
  Engine::FindOfType<UI::Animations::NewHatchAnimationController>()->OnToyMatched();
  harness.StepFrames(1);
  EXPECT_EQ(AnimatorOf("Hatch").CurrentState(), "Open");
  EXPECT_EQ(AnimatorOf("NewHatch").CurrentState(), "Open");
  // Covers the opening and the way back with no further call: the hatches close by themselves.
  StepSeconds(0.7);
  EXPECT_EQ(AnimatorOf("Hatch").CurrentState(), "Closed");
  EXPECT_EQ(AnimatorOf("NewHatch").CurrentState(), "Closed");
}

TEST_F(PairBoardEffectsTest, TheShredderBladeRowsTurnAgainstEachOtherEveryPhysicsStep) {
  auto& left = Engine::FindNamed("LeftBlade0")->transform();
  auto& right = Engine::FindNamed("RightBlade0")->transform();
  glm::quat leftStart = left.LocalRotation(), rightStart = right.LocalRotation();
  // Steps are counted rather than worked out from the time, so the expected angle does not rest on
  // how many fit into 0.2 s.
  long before = game().Module<Engine::Physics::PhysicsWorld>().StepCount();
  StepSeconds(0.2);
  long steps = game().Module<Engine::Physics::PhysicsWorld>().StepCount() - before;
  // With no step taken the expected rotation would equal the starting one, and blades standing
  // still would pass.
  ASSERT_GT(steps, 0);
  // Each step turns a blade by 5 about its z axis: after 10 steps the left row is expected at -50
  // and the right at +50 from the start.
  float turned = 5.0f * static_cast<float>(steps);
  // The turn is multiplied on the right, which applies it about the blade's own axis, after its
  // starting rotation.
  glm::quat expectedLeft = leftStart * Engine::Transform::EulerToQuat({0, 0, -turned});
  glm::quat expectedRight = rightStart * Engine::Transform::EulerToQuat({0, 0, turned});
  EXPECT_GT(std::abs(glm::dot(left.LocalRotation(), expectedLeft)), 1 - 1e-4f);
  EXPECT_GT(std::abs(glm::dot(right.LocalRotation(), expectedRight)), 1 - 1e-4f);
}

}  // namespace
}  // namespace Vessik::Testing
