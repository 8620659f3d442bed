/*
 * Copies templates and live components and checks what the copies hold, then checks the transform
 * math that placing them relies on. Instantiate copies a whole hierarchy: references to something
 * inside it are turned to the matching copy, those to something outside are kept, and the copy
 * then wakes in the current scene. The templates themselves stay asleep. A scene has to exist
 * before anything is instantiated.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "platform/engine/Game.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

// Carries a plain value, one reference of each sort and a wake counter, which together show what a
// copy takes over and what happens to it afterwards.
class Part : public Component {
 public:
  int value = 0;
  ObjectRef<Part> sibling;    // inside the copied hierarchy: points at the copy's own
  ObjectRef<SceneObject> outside;  // outside it: kept
  int awakes = 0;
  void OnWake() override { ++awakes; }
};

TEST(InstantiateTest, CopyIsADeepCopyNamedCloneWithInnerReferencesRemapped) {
  Testing::TestGame harness;
  Scene& scene = harness.game().Scenes().CreateScene("Test");
  SceneObject& elsewhere = scene.CreateObject("Elsewhere");

  SceneObject& original = SceneObject::CreateTemplate("Toy");
  original.SetTag("Toy");
  original.SetLayer(3);
  auto& body = original.Add<Part>();
  // Made under the template's transform, so it belongs to the copied hierarchy.
  SceneObject& childOriginal = SceneObject::Create("Handle", &original.transform());
  childOriginal.transform().SetLocalPosition({0, 1, 0});
  auto& handle = childOriginal.Add<Part>();
  body.value = 7;
  body.sibling = handle;
  body.outside = elsewhere;
  EXPECT_EQ(body.awakes, 0);  // templates never wake

  // The quaternion is given as w, x, y, z, so this is no rotation. The handle sits at local (0, 1,
  // 0) and should end up at (5, 1, 0).
  SceneObject& copy = Instantiate(original, {5, 0, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(copy.Name(), "Toy(Clone)");
  EXPECT_EQ(copy.Tag(), "Toy");
  EXPECT_EQ(copy.Layer(), 3);
  EXPECT_EQ(copy.OwningScene(), &scene);
  auto* copiedBody = copy.Get<Part>();
  ASSERT_NE(copiedBody, nullptr);
  EXPECT_EQ(copiedBody->value, 7);
  // The template's count was 0, so this 1 is the copy's own wake.
  EXPECT_EQ(copiedBody->awakes, 1);
  Transform* copiedHandle = copy.transform().Find("Handle");
  ASSERT_NE(copiedHandle, nullptr);
  EXPECT_EQ(copiedBody->sibling.Get(), copiedHandle->Owner().Get<Part>());
  EXPECT_EQ(copiedBody->outside.Get(), &elsewhere);
  EXPECT_FLOAT_EQ(copiedHandle->Position().x, 5.0f);
  EXPECT_FLOAT_EQ(copiedHandle->Position().y, 1.0f);
  // Remapping must not touch the original, which still refers to its own handle.
  EXPECT_EQ(body.sibling.Get(), &handle);
}

// A hand-written copy: one reference comes through a temporary, one by assignment.
class HandCopied : public Component {
 public:
  HandCopied() = default;
  HandCopied(const HandCopied& other) : Component(other), viaTemporary(Passed(other.viaTemporary)) {
    assigned = other.assigned;
  }
  // Takes and returns by value, so the reference passes through temporaries before it reaches its
  // member.
  static ObjectRef<Part> Passed(ObjectRef<Part> ref) { return ref; }
  ObjectRef<Part> viaTemporary;
  ObjectRef<Part> assigned;
};

// Remapping cannot count on a reference being copied straight from member to member: both the one
// passed through temporaries and the one assigned later must point into the copy.
TEST(InstantiateTest, ReferencesFollowTheCopyHoweverAComponentCopiesThem) {
  Testing::TestGame harness;
  harness.game().Scenes().CreateScene("Test");
  SceneObject& original = SceneObject::CreateTemplate("Card");
  auto& hand = original.Add<HandCopied>();
  auto& inner = SceneObject::Create("Inner", &original.transform()).Add<Part>();
  hand.viaTemporary = inner;
  hand.assigned = inner;

  SceneObject& copy = Instantiate(original);
  Part* copiedInner = copy.transform().Find("Inner")->Owner().Get<Part>();
  auto* copiedHand = copy.Get<HandCopied>();
  EXPECT_EQ(copiedHand->viaTemporary.Get(), copiedInner);
  EXPECT_EQ(copiedHand->assigned.Get(), copiedInner);
}

// Destroys itself on wake when another of its kind is there, as a second manager does.
class OnlyOne : public Component {
 public:
  void OnWake() override {
    // The first manager finds one root and stays; its copy adds a second root and removes itself,
    // though not its object.
    if (Owner().OwningScene()->Roots().size() > 1) Destroy(*this);
  }
};

TEST(InstantiateTest, TypedCopyReadsEmptyWhenItsWakeRemovedIt) {
  Testing::TestGame harness;
  harness.game().Scenes().CreateScene("Test");
  auto& first = SceneObject::Create("Manager").Add<OnlyOne>();
  // Held as an ObjectRef because the copy is already marked as destroyed when Instantiate returns;
  // the reference reads empty.
  ObjectRef<OnlyOne> second = Instantiate(first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(first.IsAlive());
}

// Can still be added to an object despite the deleted copy constructor; the failure comes at run
// time, when a copy is asked for.
class Uncopyable : public Component {
 public:
  Uncopyable() = default;
  Uncopyable(const Uncopyable&) = delete;
};

// The offending component sits on the child, behind a root that could be copied, so the whole
// hierarchy has to be checked before the first object is made. The exception names the type.
TEST(InstantiateTest, UncopyableComponentFailsBeforeAnythingIsMade) {
  Testing::TestGame harness;
  Scene& scene = harness.game().Scenes().CreateScene("Test");
  SceneObject& original = SceneObject::CreateTemplate("Toy");
  original.Add<Part>();
  SceneObject::Create("Inner", &original.transform()).Add<Uncopyable>();
  try {
    Instantiate(original);
    ADD_FAILURE() << "copied an uncopyable component";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("Uncopyable"));
  }
  EXPECT_TRUE(scene.Objects().empty());
  harness.StepFrames(1);
  // The template still holds its components at this point, so the zero also shows that templates
  // are not counted as live.
  EXPECT_EQ(harness.game().Objects().LiveComponentCount(), 0u);
}

// The child's local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about Y to (2, 0, 0),
// and moved by the parent's (1, 2, 3) to (3, 2, 3).
TEST(InstantiateTest, TransformMathFollowsTheParent) {
  Testing::TestGame harness;
  Scene& scene = harness.game().Scenes().CreateScene("Test");
  SceneObject& parent = scene.CreateObject("Parent");
  parent.transform().SetPosition({1, 2, 3});
  parent.transform().SetAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  SceneObject& child = scene.CreateObject("Child", &parent.transform());
  child.transform().SetLocalPosition({0, 0, 1});
  glm::vec3 world = child.transform().Position();
  EXPECT_NEAR(world.x, 3, 1e-5);
  EXPECT_NEAR(world.y, 2, 1e-5);
  EXPECT_NEAR(world.z, 3, 1e-5);
  // Passing true keeps the place in the world, so the parent's scale of 2 and its turn of 90
  // degrees become the child's own.
  child.transform().SetParent(nullptr, true);
  EXPECT_NEAR(child.transform().Position().x, 3, 1e-5);
  EXPECT_NEAR(child.transform().LocalScale().x, 2, 1e-5);
  EXPECT_NEAR(child.transform().Angles().y, 90, 1e-3);
}

TEST(InstantiateTest, EulerAnglesRoundTripInTheEnginesOrder) {
  for (glm::vec3 angles : {glm::vec3(10, 20, 30), glm::vec3(350, 5, 270), glm::vec3(0, 180, 45)}) {
    glm::vec3 back = Transform::QuatToEuler(Transform::EulerToQuat(angles));
    glm::quat a = Transform::EulerToQuat(angles), b = Transform::EulerToQuat(back);
    // Compares rotations rather than angles, since different angles can describe the same
    // rotation. The absolute value is needed because a quaternion and its negative are also the
    // same rotation.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5) << angles.x << "," << angles.y << "," << angles.z;
  }
}

}  // namespace
}  // namespace Vessik::Engine
