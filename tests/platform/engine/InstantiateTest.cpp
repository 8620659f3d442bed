#include <gtest/gtest.h>

#include "platform/engine/Game.h"
#include "support/TestGame.h"

namespace Vessik::Engine {
namespace {

class Part : public Component {
 public:
  int value = 0;
  ObjectRef<Part> sibling;    // inside the copied hierarchy: points at the copy's own
  ObjectRef<GameObject> outside;  // outside it: kept
  int awakes = 0;
  void Awake() override { ++awakes; }
};

TEST(InstantiateTest, CopyIsADeepCopyNamedCloneWithInnerReferencesRemapped) {
  Testing::TestGame harness;
  Scene& scene = harness.game().Scenes().CreateScene("Test");
  GameObject& elsewhere = scene.CreateObject("Elsewhere");

  GameObject& original = GameObject::CreateTemplate("Toy");
  original.SetTag("Toy");
  original.SetLayer(3);
  auto& body = original.AddComponent<Part>();
  GameObject& childOriginal = GameObject::Create("Handle", &original.transform());
  childOriginal.transform().SetLocalPosition({0, 1, 0});
  auto& handle = childOriginal.AddComponent<Part>();
  body.value = 7;
  body.sibling = handle;
  body.outside = elsewhere;
  EXPECT_EQ(body.awakes, 0);  // templates never wake

  GameObject& copy = Instantiate(original, {5, 0, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(copy.name(), "Toy(Clone)");
  EXPECT_EQ(copy.tag(), "Toy");
  EXPECT_EQ(copy.layer(), 3);
  EXPECT_EQ(copy.scene(), &scene);
  auto* copiedBody = copy.GetComponent<Part>();
  ASSERT_NE(copiedBody, nullptr);
  EXPECT_EQ(copiedBody->value, 7);
  EXPECT_EQ(copiedBody->awakes, 1);
  Transform* copiedHandle = copy.transform().Find("Handle");
  ASSERT_NE(copiedHandle, nullptr);
  EXPECT_EQ(copiedBody->sibling.Get(), copiedHandle->gameObject().GetComponent<Part>());
  EXPECT_EQ(copiedBody->outside.Get(), &elsewhere);
  EXPECT_FLOAT_EQ(copiedHandle->position().x, 5.0f);
  EXPECT_FLOAT_EQ(copiedHandle->position().y, 1.0f);
  EXPECT_EQ(body.sibling.Get(), &handle);
}

TEST(InstantiateTest, TransformMathFollowsTheParent) {
  Testing::TestGame harness;
  Scene& scene = harness.game().Scenes().CreateScene("Test");
  GameObject& parent = scene.CreateObject("Parent");
  parent.transform().SetPosition({1, 2, 3});
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& child = scene.CreateObject("Child", &parent.transform());
  child.transform().SetLocalPosition({0, 0, 1});
  glm::vec3 world = child.transform().position();
  EXPECT_NEAR(world.x, 3, 1e-5);
  EXPECT_NEAR(world.y, 2, 1e-5);
  EXPECT_NEAR(world.z, 3, 1e-5);
  child.transform().SetParent(nullptr, true);
  EXPECT_NEAR(child.transform().position().x, 3, 1e-5);
  EXPECT_NEAR(child.transform().localScale().x, 2, 1e-5);
  EXPECT_NEAR(child.transform().eulerAngles().y, 90, 1e-3);
}

TEST(InstantiateTest, EulerAnglesRoundTripInTheEnginesOrder) {
  for (glm::vec3 angles : {glm::vec3(10, 20, 30), glm::vec3(350, 5, 270), glm::vec3(0, 180, 45)}) {
    glm::vec3 back = Transform::QuatToEuler(Transform::EulerToQuat(angles));
    glm::quat a = Transform::EulerToQuat(angles), b = Transform::EulerToQuat(back);
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5) << angles.x << "," << angles.y << "," << angles.z;
  }
}

}  // namespace
}  // namespace Vessik::Engine
