#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"
#include "PhysicsTestKit.h"

namespace Vessik::Testing {
namespace {

using E::GameObject;

class PhysicsWorldTest : public ::testing::Test {
 protected:
  TestGame harness;

  // A 20 × 1 × 20 floor whose top is at y = 0.
  GameObject& Floor() { return MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20}); }
};

TEST_F(PhysicsWorldTest, BoxDroppedOnFloorComesToRestOnIt) {
  Floor();
  auto& box = MakeBody("Box", {0, 3, 0}, {1, 1, 1});
  harness.StepSeconds(3);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(box.transform().position().x, 0, 0.01f);
  EXPECT_LT(glm::length(box.velocity()), 0.05f);
  EXPECT_NEAR(glm::dot(box.transform().up(), glm::vec3(0, 1, 0)), 1, 1e-3f);
}

TEST_F(PhysicsWorldTest, CopiesOfATemplateToyFallAsBodiesOfTheirOwn) {
  Floor();
  auto& toy = GameObject::CreateTemplate("Toy");
  toy.AddComponent<P::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
  toy.AddComponent<P::Rigidbody>().SetMass(0.3f);
  auto& first = E::Instantiate(toy, {0, 2, 0}, glm::quat(1, 0, 0, 0));
  auto& second = E::Instantiate(toy, {0, 4, 0}, glm::quat(1, 0, 0, 0));
  harness.StepSeconds(3);
  EXPECT_NEAR(first.transform().position().y, 0.25f, 0.03f);
  EXPECT_NEAR(second.transform().position().y, 0.75f, 0.05f);  // stacked on the first
  EXPECT_EQ(second.GetComponent<P::Rigidbody>()->mass(), 0.3f);
  EXPECT_EQ(toy.transform().position(), glm::vec3(0.0f));
}

TEST_F(PhysicsWorldTest, StepsOncePerFixedStepOfGameTimeAndNeverAtTimeScaleZero) {
  MakeBody("Box", {0, 3, 0}, {1, 1, 1});
  long start = PhysicsSteps();
  harness.StepSeconds(1);
  EXPECT_EQ(PhysicsSteps() - start, 50);

  E::Time::SetTimeScale(0.5f);
  start = PhysicsSteps();
  harness.StepSeconds(1);
  EXPECT_EQ(PhysicsSteps() - start, 25);

  E::Time::SetTimeScale(0);
  start = PhysicsSteps();
  harness.StepSeconds(1);
  EXPECT_EQ(PhysicsSteps(), start);
}

TEST_F(PhysicsWorldTest, NothingMovesAndNoTriggerIsHeardAtTimeScaleZero) {
  auto& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, true).AddComponent<ContactRecorder>();
  auto& ball = MakeBall("Ball", {0, 0.5f, 0}, 0.25f);
  E::Time::SetTimeScale(0);
  harness.StepSeconds(1);
  EXPECT_TRUE(zone.calls.empty());
  EXPECT_EQ(ball.transform().position(), glm::vec3(0, 0.5f, 0));

  E::Time::SetTimeScale(1);
  harness.StepFrames(2);
  EXPECT_EQ(zone.Count("enter"), 1);
}

TEST_F(PhysicsWorldTest, BodyPassingThroughTriggerGivesEnterAStayEveryStepInsideAndExit) {
  auto& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, true).AddComponent<ContactRecorder>();
  auto& ball = MakeBall("Ball", {-4, 0, 0}, 0.25f);
  auto& ballSide = ball.gameObject().AddComponent<ContactRecorder>();
  ball.SetUseGravity(false);
  ball.SetVelocity({5, 0, 0});
  harness.StepSeconds(2);

  for (const ContactRecorder* side : {&zone, &ballSide}) {
    ASSERT_EQ(side->Count("enter"), 1);
    ASSERT_EQ(side->Count("exit"), 1);
    long enter = side->Steps("enter")[0], exit = side->Steps("exit")[0];
    std::vector<long> expected;
    for (long step = enter + 1; step < exit; ++step) expected.push_back(step);
    EXPECT_EQ(side->Steps("stay"), expected);
    // 2.5 units inside at 0.1 units a step.
    EXPECT_NEAR(exit - enter, 25, 1);
  }
  EXPECT_EQ(zone.calls[0].other, "Ball");
  EXPECT_EQ(ballSide.calls[0].other, "Zone");
}

TEST_F(PhysicsWorldTest, KinematicBodyMovedIntoTriggerStaysEveryStepUntilMovedOut) {
  auto& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, true).AddComponent<ContactRecorder>();
  auto& body = MakeBody("Held", {0, 10, 0}, {0.5f, 0.5f, 0.5f});
  body.SetKinematic(true);
  harness.StepFrames(3);
  body.transform().SetPosition({0, 0, 0});
  long before = PhysicsSteps();
  harness.StepSeconds(1);
  EXPECT_EQ(zone.Count("enter"), 1);
  EXPECT_EQ(zone.Count("stay"), PhysicsSteps() - before - 1);

  body.transform().SetPosition({0, 10, 0});
  harness.StepFrames(3);
  EXPECT_EQ(zone.Count("exit"), 1);
}

TEST_F(PhysicsWorldTest, ABodyAsleepInATriggerStillStaysEveryStep) {
  Floor();
  auto& zone = MakeBox("Zone", {0, 1, 0}, {4, 2, 4}, true).AddComponent<ContactRecorder>();
  auto& box = MakeBody("Box", {0, 0.5f, 0}, {1, 1, 1});
  long before = PhysicsSteps();
  harness.StepSeconds(5);
  EXPECT_TRUE(box.IsSleeping());
  EXPECT_EQ(zone.Count("enter"), 1);
  EXPECT_EQ(zone.Count("stay"), PhysicsSteps() - before - 1);
}

TEST_F(PhysicsWorldTest, TriggerPairNeedsARigidBody) {
  auto& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, true).AddComponent<ContactRecorder>();
  MakeBox("Post", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  harness.StepFrames(5);
  EXPECT_TRUE(zone.calls.empty());
}

struct Removal {
  const char* name;
  void (*remove)(GameObject& body);
};

class RemovalInsideTrigger : public PhysicsWorldTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(RemovalInsideTrigger, RaisesNoExitAndEndsTheStays) {
  auto& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, true).AddComponent<ContactRecorder>();
  auto& body = MakeBody("Held", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  body.SetKinematic(true);
  harness.StepFrames(5);
  ASSERT_EQ(zone.Count("enter"), 1);

  GetParam().remove(body.gameObject());
  int stays = zone.Count("stay");
  harness.StepFrames(10);
  EXPECT_EQ(zone.Count("exit"), 0);
  EXPECT_EQ(zone.Count("stay"), stays);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RemovalInsideTrigger,
    ::testing::Values(Removal{"DestroyCollider", [](GameObject& o) { E::Destroy(*o.GetComponent<P::Collider>()); }},
                      Removal{"DestroyObject", [](GameObject& o) { E::Destroy(o); }},
                      Removal{"DisableCollider", [](GameObject& o) { o.GetComponent<P::Collider>()->SetEnabled(false); }},
                      Removal{"DeactivateObject", [](GameObject& o) { o.SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsWorldTest, CollisionEnterComesOnceToBothSidesWhenABoxLands) {
  auto& floor = Floor().AddComponent<ContactRecorder>();
  auto& box = MakeBody("Box", {0, 2, 0}, {1, 1, 1});
  auto& boxSide = box.gameObject().AddComponent<ContactRecorder>();
  harness.StepSeconds(2);

  ASSERT_EQ(boxSide.Count("collision"), 1);
  ASSERT_EQ(floor.Count("collision"), 1);
  const P::Collision& seenByBox = boxSide.collisions[0];
  EXPECT_EQ(seenByBox.gameObject().name(), "Floor");
  EXPECT_FALSE(seenByBox.rigidbody);
  ASSERT_FALSE(seenByBox.contacts.empty());
  EXPECT_NEAR(seenByBox.contacts[0].normal.y, 1, 1e-3f);
  EXPECT_GT(seenByBox.relativeVelocity.y, 3);  // the floor rises to meet a falling box
  EXPECT_NEAR(floor.collisions[0].contacts[0].normal.y, -1, 1e-3f);
  EXPECT_EQ(floor.collisions[0].rigidbody.Get(), &box);
}

TEST_F(PhysicsWorldTest, KinematicSwitchMidFallHoldsThePoseUntilMovedAndFallsAgainFromRest) {
  auto& body = MakeBody("Box", {0, 20, 0}, {1, 1, 1});
  harness.StepSeconds(0.5);
  ASSERT_LT(body.velocity().y, -3);

  body.SetKinematic(true);
  glm::vec3 held = body.transform().position();
  harness.StepSeconds(1);
  EXPECT_EQ(body.transform().position(), held);
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f));

  body.transform().SetPosition({3, 15, 0});
  harness.StepSeconds(0.5);
  EXPECT_EQ(body.transform().position(), glm::vec3(3, 15, 0));

  body.SetKinematic(false);
  harness.StepFrames(2);  // one step
  EXPECT_NEAR(body.velocity().y, -9.81f * 0.02f, 1e-3f);
  harness.StepSeconds(1);
  EXPECT_LT(body.transform().position().y, 11);
  EXPECT_NEAR(body.transform().position().x, 3, 1e-4f);
}

class ContinuousDetection : public PhysicsWorldTest, public ::testing::WithParamInterface<P::CollisionDetectionMode> {};

TEST_P(ContinuousDetection, DecidesWhetherAFastSmallBodyPassesAThinWall) {
  MakeBox("Wall", {0, 0, 0}, {0.1f, 4, 4});
  auto& bullet = MakeBall("Bullet", {-3.7f, 0, 0}, 0.05f);
  bullet.SetUseGravity(false);
  bullet.SetCollisionDetectionMode(GetParam());
  bullet.SetVelocity({150, 0, 0});  // 3 units a step
  harness.StepSeconds(0.2);
  if (GetParam() == P::CollisionDetectionMode::Discrete) {
    EXPECT_GT(bullet.transform().position().x, 1);
  } else {
    EXPECT_LT(bullet.transform().position().x, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ContinuousDetection,
                         ::testing::Values(P::CollisionDetectionMode::Discrete, P::CollisionDetectionMode::Continuous,
                                           P::CollisionDetectionMode::ContinuousDynamic,
                                           P::CollisionDetectionMode::ContinuousSpeculative));

TEST_F(PhysicsWorldTest, CollidersOnChildObjectsMoveWithTheirParentsBody) {
  auto& root = GameObject::Create("Merged");
  root.transform().SetPosition({0, 3, 0});
  auto& body = root.AddComponent<P::Rigidbody>();
  auto& rootSide = root.AddComponent<ContactRecorder>();
  std::vector<ContactRecorder*> pieces;
  for (float x : {-0.5f, 0.5f}) {
    auto& piece = GameObject::Create(x < 0 ? "Left" : "Right", &root.transform());
    piece.transform().SetLocalPosition({x, 0, 0});
    piece.AddComponent<P::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    pieces.push_back(&piece.AddComponent<ContactRecorder>());
  }
  Floor();
  harness.StepSeconds(2);

  EXPECT_NEAR(root.transform().position().y, 0.25f, 0.03f);
  for (auto* piece : pieces) {
    ASSERT_EQ(piece->Count("collision"), 1);
    EXPECT_EQ(piece->calls[0].other, "Floor");
  }
  EXPECT_EQ(rootSide.Count("collision"), 2);
  auto hit = P::Raycast(E::Ray({0.5f, 5, 0}, {0, -1, 0}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject().name(), "Right");
  EXPECT_EQ(hit->rigidbody(), &body);
  EXPECT_NEAR(hit->point.y, 0.5f, 0.05f);
}

TEST_F(PhysicsWorldTest, ChildCollidersEachHearTheTriggerAndTheirBodyHearsBoth) {
  auto& zone = MakeBox("Zone", {0, 0, 0}, {4, 2, 2}, true).AddComponent<ContactRecorder>();
  auto& root = GameObject::Create("Merged");
  root.transform().SetPosition({0, 0, 0});
  root.AddComponent<P::Rigidbody>().SetKinematic(true);
  auto& rootSide = root.AddComponent<ContactRecorder>();
  for (float x : {-1.0f, 1.0f}) {
    auto& piece = GameObject::Create(x < 0 ? "Left" : "Right", &root.transform());
    piece.transform().SetLocalPosition({x, 0, 0});
    piece.AddComponent<P::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
  }
  harness.StepFrames(3);
  EXPECT_EQ(zone.Count("enter"), 2);
  EXPECT_EQ(rootSide.Count("enter"), 2);
}

TEST_F(PhysicsWorldTest, VelocitySetDirectlyCarriesTheBodyAtThatSpeed) {
  auto& ball = MakeBall("Ball", {0, 0, 0}, 0.5f);
  ball.SetUseGravity(false);
  ball.SetVelocity({2, 0, -1});
  harness.StepSeconds(1);
  glm::vec3 at = ball.position();
  EXPECT_NEAR(at.x, 2, 1e-3f);
  EXPECT_NEAR(at.z, -1, 1e-3f);
  EXPECT_NEAR(at.y, 0, 1e-5f);
}

TEST_F(PhysicsWorldTest, ImpulseAtAPointGivesTheLinearAndAngularVelocityItShould) {
  auto& ball = MakeBall("Ball", {0, 0, 0}, 0.5f);
  ball.SetMass(2);
  ball.SetUseGravity(false);
  ball.SetAngularDrag(0);
  harness.StepFrames(2);
  ball.AddForceAtPosition({0, 0, 4}, {0.5f, 0, 0}, P::ForceMode::Impulse);
  // v = J / m; ω = I⁻¹ (r × J) with I = 0.4 m r² = 0.2.
  EXPECT_NEAR(ball.velocity().z, 2, 1e-4f);
  EXPECT_NEAR(ball.angularVelocity().y, -10, 1e-3f);
  harness.StepFrames(3);
  EXPECT_NEAR(ball.velocity().z, 2, 1e-4f);
  EXPECT_NEAR(ball.angularVelocity().y, -10, 1e-3f);
  EXPECT_NEAR(ball.angularVelocity().x, 0, 1e-4f);
}

struct Push {
  P::ForceMode mode;
  float expectedSpeed;  // after one step, mass 2, push of 10
};

class ForceModes : public PhysicsWorldTest, public ::testing::WithParamInterface<Push> {};

TEST_P(ForceModes, ChangeVelocityByMassAndStep) {
  auto& ball = MakeBall("Ball", {0, 0, 0}, 0.5f);
  ball.SetMass(2);
  ball.SetUseGravity(false);
  harness.StepFrames(3);  // one step behind us, the next frame steps again
  ball.AddForce({0, 0, 10}, GetParam().mode);
  harness.StepFrames(1);
  EXPECT_NEAR(ball.velocity().z, GetParam().expectedSpeed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(Push{P::ForceMode::Force, 0.1f}, Push{P::ForceMode::Acceleration, 0.2f},
                                           Push{P::ForceMode::Impulse, 5}, Push{P::ForceMode::VelocityChange, 10}));

TEST_F(PhysicsWorldTest, ForcesPushedBeforeTheBodyExistsStillAct) {
  auto& ball = MakeBall("Ball", {0, 0, 0}, 0.5f);
  ball.SetUseGravity(false);
  ball.AddForce({0, 0, 3}, P::ForceMode::VelocityChange);
  harness.StepFrames(2);
  EXPECT_NEAR(ball.velocity().z, 3, 1e-4f);
}

TEST_F(PhysicsWorldTest, MovingTheTransformOfADynamicBodyTeleportsIt) {
  auto& ball = MakeBall("Ball", {0, 10, 0}, 0.5f);
  harness.StepSeconds(0.5);
  float speed = ball.velocity().y;
  ball.transform().SetPosition({5, 50, 0});
  harness.StepFrames(2);
  EXPECT_NEAR(ball.position().x, 5, 1e-4f);
  EXPECT_NEAR(ball.position().y, 50, 0.5f);
  EXPECT_LT(ball.velocity().y, speed);  // still falling, faster
}

TEST_F(PhysicsWorldTest, KinematicMovePositionTravelsOverTheStepAndPushesWhatIsInTheWay) {
  Floor();
  auto& pusher = MakeBody("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
  pusher.SetKinematic(true);
  auto& box = MakeBody("Box", {0, 0.5f, 0}, {1, 1, 1});
  harness.StepSeconds(0.5);
  for (int i = 0; i < 60; ++i) {
    pusher.MovePosition(pusher.position() + glm::vec3(0.05f, 0, 0));
    harness.StepFrames(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 0, 1e-3f);
  EXPECT_GT(box.transform().position().x, 0.5f);
}

// Turns its kinematic body a degree about y every physics step, as a held toy spins.
class Spinner : public E::Component {
 public:
  void FixedUpdate() override {
    auto* body = gameObject().GetComponent<P::Rigidbody>();
    body->MoveRotation(body->rotation() * glm::angleAxis(glm::radians(1.0f), glm::vec3(0, 1, 0)));
  }
};

TEST_F(PhysicsWorldTest, AKinematicBodyDraggedByItsTransformStillTurnsByMoveRotation) {
  auto& held = MakeBody("Held", {0, 1, 0}, {1, 1, 1});
  held.SetKinematic(true);
  held.gameObject().AddComponent<Spinner>();
  harness.StepFrames(1);
  long before = PhysicsSteps();
  for (int frame = 1; frame <= 30; ++frame) {
    held.transform().SetPosition({0.1f * frame, 1, 0});
    harness.StepFrames(1);
  }
  float turned = glm::degrees(glm::angle(held.transform().rotation()));
  EXPECT_NEAR(turned, static_cast<float>(PhysicsSteps() - before), 0.01f);
  EXPECT_NEAR(held.transform().position().x, 3, 1e-4f);
}

struct Shown {
  P::RigidbodyInterpolation mode;
  int sign;  // of the transform's height minus the step's
};

class Interpolation : public PhysicsWorldTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(Interpolation, ShowsTheBodyBetweenSteps) {
  auto& ball = MakeBall("Ball", {0, 0, 0}, 0.5f);
  ball.SetUseGravity(false);
  ball.SetVelocity({0, 3, 0});
  ball.SetInterpolation(GetParam().mode);
  harness.StepFrames(2);  // game time 1/30 s: one step, then two thirds of a step
  float shown = ball.transform().position().y;
  float stepped = ball.position().y;
  EXPECT_NEAR(stepped, 0.06f, 1e-5f);
  switch (GetParam().sign) {
    case 0: EXPECT_EQ(shown, stepped); break;
    case -1: EXPECT_NEAR(shown, 0.04f, 1e-4f); break;  // two thirds of the way from the step before
    case 1: EXPECT_NEAR(shown, 0.10f, 1e-4f); break;   // two thirds of a step ahead
  }
  harness.StepSeconds(1);
  EXPECT_NEAR(ball.position().y, 3 * 0.02f * PhysicsSteps(), 1e-3f);  // the shown pose never feeds back
}

INSTANTIATE_TEST_SUITE_P(Modes, Interpolation,
                         ::testing::Values(Shown{P::RigidbodyInterpolation::None, 0}, Shown{P::RigidbodyInterpolation::Interpolate, -1},
                                           Shown{P::RigidbodyInterpolation::Extrapolate, 1}));

TEST_F(PhysicsWorldTest, LayersThatIgnoreEachOtherPassThroughAndALayerChangeTakesEffect) {
  auto& floor = Floor();
  floor.SetLayer(8);
  auto& box = MakeBody("Box", {0, 1, 0}, {1, 1, 1});
  box.gameObject().SetLayer(9);
  P::IgnoreLayerCollision(8, 9);
  harness.StepSeconds(1);
  EXPECT_LT(box.transform().position().y, -1);

  box.transform().SetPosition({0, 1, 0});
  box.SetVelocity({0, 0, 0});
  box.gameObject().SetLayer(0);
  harness.StepSeconds(1);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsWorldTest, ColliderShapeFollowsItsFieldsAndTheObjectScale) {
  auto& post = MakeBox("Post", {0, 0, 0}, {1, 1, 1});
  auto down = E::Ray({0, 10, 0}, {0, -1, 0});
  EXPECT_NEAR(P::Raycast(down)->point.y, 0.5f, 1e-4f);
  post.GetComponent<P::BoxCollider>()->size = {1, 4, 1};
  EXPECT_NEAR(P::Raycast(down)->point.y, 2, 1e-4f);
  post.transform().SetLocalScale({1, 0.5f, 1});
  EXPECT_NEAR(P::Raycast(down)->point.y, 1, 1e-4f);
}

// What a trigger handler may do to physics while the step delivers.
class Meddler : public E::Component, public P::ITriggerHandler {
 public:
  void OnTriggerStay(P::Collider& other) override {
    auto& object = other.gameObject();
    if (object.name() == "Part" && !object.GetComponent<P::Rigidbody>()) {
      object.transform().SetParent(nullptr);
      object.AddComponent<P::Rigidbody>().AddForce({0, 5, 0}, P::ForceMode::VelocityChange);
    } else if (object.name() == "Doomed") {
      E::Destroy(object);
      E::GameObject::Create("Fresh").AddComponent<P::SphereCollider>();
    } else if (object.name() == "Thrown" && other.attachedRigidbody()->isKinematic()) {
      other.attachedRigidbody()->SetKinematic(false);
      other.attachedRigidbody()->AddForce({0, 0, 2}, P::ForceMode::VelocityChange);
    }
  }
};

TEST_F(PhysicsWorldTest, HandlersMayAddRemoveAndSwitchBodiesDuringDelivery) {
  auto& zone = MakeBox("Zone", {0, 0, 0}, {6, 2, 6}, true);
  zone.AddComponent<Meddler>();
  auto& root = GameObject::Create("Root");
  root.AddComponent<P::Rigidbody>().SetKinematic(true);
  auto& part = GameObject::Create("Part", &root.transform());
  part.AddComponent<P::BoxCollider>().size = {0.2f, 0.2f, 0.2f};
  MakeBody("Doomed", {2, 0, 0}, {0.2f, 0.2f, 0.2f}).SetKinematic(true);
  auto& thrown = MakeBody("Thrown", {-2, 0, 0}, {0.2f, 0.2f, 0.2f});
  thrown.SetKinematic(true);
  thrown.SetUseGravity(false);
  harness.StepFrames(6);

  auto* partBody = part.GetComponent<P::Rigidbody>();
  ASSERT_NE(partBody, nullptr);
  EXPECT_EQ(part.GetComponent<P::Collider>()->attachedRigidbody(), partBody);
  EXPECT_GT(part.transform().position().y, 0.1f);
  EXPECT_FALSE(thrown.isKinematic());
  EXPECT_GT(thrown.transform().position().z, 0.05f);
  EXPECT_EQ(harness.logs().Count(E::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Vessik::Testing
