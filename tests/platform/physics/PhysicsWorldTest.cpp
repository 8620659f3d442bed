/*
 * Exercises rigid bodies, colliders, triggers, ray casts and sleeping by building small scenes and
 * stepping a test game. Physics advances in fixed steps of 0.02 s of game time while the harness
 * steps frames of 1/60 s, so a frame may hold no step, and many expectations are counted in steps,
 * not frames. Recorder components log the trigger and collision calls each side hears, with the
 * step they came in, and the tests compare those logs with positions and velocities worked out by
 * hand. Parameterised suites repeat one scenario over several ways of removing, pushing or showing
 * a body.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"
#include "PhysicsTestKit.h"

namespace Vessik::Testing {
namespace {

using E::SceneObject;

class PhysicsWorldTest : public ::testing::Test {
 protected:
  TestGame harness;

  // A 20 × 1 × 20 floor whose top is at y = 0.
  SceneObject& Floor() { return MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20}); }
};

TEST_F(PhysicsWorldTest, BoxDroppedOnFloorComesToRestOnIt) {
  Floor();
  auto& box = MakeBody("Box", {0, 3, 0}, {1, 1, 1});
  harness.StepSeconds(3);
  // The floor's top is at 0 and the box is 1 high, so its centre rests at 0.5. The dot product
  // below shows that it has not tipped over.
  EXPECT_NEAR(box.transform().Position().y, 0.5f, 0.03f);
  EXPECT_NEAR(box.transform().Position().x, 0, 0.01f);
  EXPECT_LT(glm::length(box.Velocity()), 0.05f);
  EXPECT_NEAR(glm::dot(box.transform().Up(), glm::vec3(0, 1, 0)), 1, 1e-3f);
}

TEST_F(PhysicsWorldTest, CopiesOfATemplateToyFallAsBodiesOfTheirOwn) {
  Floor();
  auto& toy = SceneObject::CreateTemplate("Toy");
  toy.Add<P::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
  toy.Add<P::RigidBody>().SetMass(0.3f);
  auto& first = E::Instantiate(toy, {0, 2, 0}, glm::quat(1, 0, 0, 0));
  auto& second = E::Instantiate(toy, {0, 4, 0}, glm::quat(1, 0, 0, 0));
  harness.StepSeconds(3);
  EXPECT_NEAR(first.transform().Position().y, 0.25f, 0.03f);
  EXPECT_NEAR(second.transform().Position().y, 0.75f, 0.05f);  // stacked on the first
  EXPECT_EQ(second.Get<P::RigidBody>()->Mass(), 0.3f);
  // The template itself must never be simulated; had it a body of its own, it would have fallen
  // from the origin.
  EXPECT_EQ(toy.transform().Position(), glm::vec3(0.0f));
}

TEST_F(PhysicsWorldTest, StepsOncePerFixedStepOfGameTimeAndNeverAtTimeScaleZero) {
  MakeBody("Box", {0, 3, 0}, {1, 1, 1});
  long start = PhysicsSteps();
  harness.StepSeconds(1);
  // One second holds 1 / 0.02 = 50 steps. At half scale only 0.5 s of game time passes, which
  // gives 25.
  EXPECT_EQ(PhysicsSteps() - start, 50);

  E::Time::SetScale(0.5f);
  start = PhysicsSteps();
  harness.StepSeconds(1);
  EXPECT_EQ(PhysicsSteps() - start, 25);

  E::Time::SetScale(0);
  start = PhysicsSteps();
  harness.StepSeconds(1);
  EXPECT_EQ(PhysicsSteps(), start);
}

TEST_F(PhysicsWorldTest, NothingMovesAndNoTriggerIsHeardAtTimeScaleZero) {
  auto& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, true).Add<ContactRecorder>();
  // The ball starts inside the zone, so the pair already overlaps while time stands still. The
  // enter may come only with the first real step, which the two frames after the scale is restored
  // contain.
  auto& ball = MakeBall("Ball", {0, 0.5f, 0}, 0.25f);
  E::Time::SetScale(0);
  harness.StepSeconds(1);
  EXPECT_TRUE(zone.calls.empty());
  EXPECT_EQ(ball.transform().Position(), glm::vec3(0, 0.5f, 0));

  E::Time::SetScale(1);
  harness.StepFrames(2);
  EXPECT_EQ(zone.Count("enter"), 1);
}

TEST_F(PhysicsWorldTest, BodyPassingThroughTriggerGivesEnterAStayEveryStepInsideAndExit) {
  auto& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, true).Add<ContactRecorder>();
  auto& ball = MakeBall("Ball", {-4, 0, 0}, 0.25f);
  auto& ballSide = ball.Owner().Add<ContactRecorder>();
  // Without gravity the ball crosses in a straight line at constant speed, which makes the number
  // of steps inside predictable.
  ball.SetUsesGravity(false);
  ball.SetVelocity({5, 0, 0});
  harness.StepSeconds(2);

  for (const ContactRecorder* side : {&zone, &ballSide}) {
    ASSERT_EQ(side->Count("enter"), 1);
    ASSERT_EQ(side->Count("exit"), 1);
    long enter = side->Steps("enter")[0], exit = side->Steps("exit")[0];
    std::vector<long> expected;
    // Neither the enter step nor the exit step has a stay. With enter on step 28 and exit on step
    // 53, the stays must be steps 29 to 52, with no gap and no duplicate.
    for (long step = enter + 1; step < exit; ++step) expected.push_back(step);
    EXPECT_EQ(side->Steps("stay"), expected);
    // 2.5 units inside at 0.1 units a step.
    EXPECT_NEAR(exit - enter, 25, 1);
  }
  EXPECT_EQ(zone.calls[0].other, "Ball");
  EXPECT_EQ(ballSide.calls[0].other, "Zone");
}

TEST_F(PhysicsWorldTest, KinematicBodyMovedIntoTriggerStaysEveryStepUntilMovedOut) {
  auto& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, true).Add<ContactRecorder>();
  auto& body = MakeBody("Held", {0, 10, 0}, {0.5f, 0.5f, 0.5f});
  body.SetKinematic(true);
  harness.StepFrames(3);
  body.transform().SetPosition({0, 0, 0});
  // Read after the move, so the first step counted is the one that raises the enter. That step has
  // no stay, hence the minus one: 50 steps give 49 stays.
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
  auto& zone = MakeBox("Zone", {0, 1, 0}, {4, 2, 4}, true).Add<ContactRecorder>();
  auto& box = MakeBody("Box", {0, 0.5f, 0}, {1, 1, 1});
  long before = PhysicsSteps();
  harness.StepSeconds(5);
  // The stays must go on although the body no longer moves, so they cannot depend on the body
  // being simulated in that step.
  EXPECT_TRUE(box.IsSleeping());
  EXPECT_EQ(zone.Count("enter"), 1);
  EXPECT_EQ(zone.Count("stay"), PhysicsSteps() - before - 1);
}

TEST_F(PhysicsWorldTest, TriggerPairNeedsARigidBody) {
  auto& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, true).Add<ContactRecorder>();
  // Both colliders overlap completely, but neither object has a body, so the pair must stay
  // silent.
  MakeBox("Post", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  harness.StepFrames(5);
  EXPECT_TRUE(zone.calls.empty());
}

// One way to take a body out of a trigger. The lambdas capture nothing, which lets them convert to
// this plain function pointer.
struct Removal {
  const char* name;
  void (*remove)(SceneObject& body);
};

class RemovalInsideTrigger : public PhysicsWorldTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(RemovalInsideTrigger, RaisesNoExitAndEndsTheStays) {
  auto& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, true).Add<ContactRecorder>();
  auto& body = MakeBody("Held", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  body.SetKinematic(true);
  harness.StepFrames(5);
  ASSERT_EQ(zone.Count("enter"), 1);

  GetParam().remove(body.Owner());
  // Counted after the removal, so that any further stay shows up as a difference. The removed
  // object may be gone by now, and only the zone is read from here on.
  int stays = zone.Count("stay");
  harness.StepFrames(10);
  EXPECT_EQ(zone.Count("exit"), 0);
  EXPECT_EQ(zone.Count("stay"), stays);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RemovalInsideTrigger,
    ::testing::Values(Removal{"DestroyCollider", [](SceneObject& o) { E::Destroy(*o.Get<P::Collider>()); }},
                      Removal{"DestroyObject", [](SceneObject& o) { E::Destroy(o); }},
                      Removal{"DisableCollider", [](SceneObject& o) { o.Get<P::Collider>()->SetEnabled(false); }},
                      Removal{"DeactivateObject", [](SceneObject& o) { o.SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsWorldTest, CollisionEnterComesOnceToBothSidesWhenABoxLands) {
  auto& floor = Floor().Add<ContactRecorder>();
  auto& box = MakeBody("Box", {0, 2, 0}, {1, 1, 1});
  auto& boxSide = box.Owner().Add<ContactRecorder>();
  harness.StepSeconds(2);

  ASSERT_EQ(boxSide.Count("collision"), 1);
  ASSERT_EQ(floor.Count("collision"), 1);
  // The report is given from the listener's side. The contact normal points towards the listener,
  // up for the box and down for the floor, and the relative velocity is the other side's minus its
  // own. The box falls 1.5 units and lands at about 5.4 units a second, so it sees the floor
  // coming up at that speed.
  const P::Collision& seenByBox = boxSide.collisions[0];
  EXPECT_EQ(seenByBox.Owner().Name(), "Floor");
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
  ASSERT_LT(body.Velocity().y, -3);

  body.SetKinematic(true);
  glm::vec3 held = body.transform().Position();
  harness.StepSeconds(1);
  EXPECT_EQ(body.transform().Position(), held);
  EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));

  body.transform().SetPosition({3, 15, 0});
  harness.StepSeconds(0.5);
  EXPECT_EQ(body.transform().Position(), glm::vec3(3, 15, 0));

  body.SetKinematic(false);
  harness.StepFrames(2);  // one step
  // One step of gravity from rest gives -0.196. The speed of nearly -5 reached before the switch
  // must not come back.
  EXPECT_NEAR(body.Velocity().y, -9.81f * 0.02f, 1e-3f);
  harness.StepSeconds(1);
  EXPECT_LT(body.transform().Position().y, 11);
  EXPECT_NEAR(body.transform().Position().x, 3, 1e-4f);
}

class ContinuousDetection : public PhysicsWorldTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ContinuousDetection, DecidesWhetherAFastSmallBodyPassesAThinWall) {
  MakeBox("Wall", {0, 0, 0}, {0.1f, 4, 4});
  // At 3 units a step the centre goes from -3.7 to -0.7 and then to 2.3, so no step finds the ball
  // touching the wall, which spans -0.05 to 0.05. Only a sweep between steps can stop it.
  auto& bullet = MakeBall("Bullet", {-3.7f, 0, 0}, 0.05f);
  bullet.SetUsesGravity(false);
  bullet.SetContinuousCollision(GetParam());
  bullet.SetVelocity({150, 0, 0});  // 3 units a step
  harness.StepSeconds(0.2);
  if (!GetParam()) {
    EXPECT_GT(bullet.transform().Position().x, 1);
  } else {
    EXPECT_LT(bullet.transform().Position().x, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ContinuousDetection, ::testing::Bool());

TEST_F(PhysicsWorldTest, CollidersOnChildObjectsMoveWithTheirParentsBody) {
  auto& root = SceneObject::Create("Merged");
  root.transform().SetPosition({0, 3, 0});
  auto& body = root.Add<P::RigidBody>();
  auto& rootSide = root.Add<ContactRecorder>();
  std::vector<ContactRecorder*> pieces;
  for (float x : {-0.5f, 0.5f}) {
    auto& piece = SceneObject::Create(x < 0 ? "Left" : "Right", &root.transform());
    piece.transform().SetLocalPosition({x, 0, 0});
    // The colliders are added after the body and on child objects, and must still join the body of
    // the nearest parent that has one.
    piece.Add<P::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    pieces.push_back(&piece.Add<ContactRecorder>());
  }
  Floor();
  harness.StepSeconds(2);

  EXPECT_NEAR(root.transform().Position().y, 0.25f, 0.03f);
  for (auto* piece : pieces) {
    ASSERT_EQ(piece->Count("collision"), 1);
    EXPECT_EQ(piece->calls[0].other, "Floor");
  }
  // The body's own object hears one collision per child collider, while each child hears only its
  // own.
  EXPECT_EQ(rootSide.Count("collision"), 2);
  // The ray comes down at x = 0.5, over the right piece alone. The hit names the child that owns
  // the collider but gives the root's body.
  auto hit = P::CastRay(E::Ray({0.5f, 5, 0}, {0, -1, 0}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Owner().Name(), "Right");
  EXPECT_EQ(hit->rigidbody(), &body);
  EXPECT_NEAR(hit->point.y, 0.5f, 0.05f);
}

TEST_F(PhysicsWorldTest, ChildCollidersEachHearTheTriggerAndTheirBodyHearsBoth) {
  auto& zone = MakeBox("Zone", {0, 0, 0}, {4, 2, 2}, true).Add<ContactRecorder>();
  auto& root = SceneObject::Create("Merged");
  root.transform().SetPosition({0, 0, 0});
  root.Add<P::RigidBody>().SetKinematic(true);
  auto& rootSide = root.Add<ContactRecorder>();
  for (float x : {-1.0f, 1.0f}) {
    auto& piece = SceneObject::Create(x < 0 ? "Left" : "Right", &root.transform());
    piece.transform().SetLocalPosition({x, 0, 0});
    piece.Add<P::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
  }
  harness.StepFrames(3);
  // Enters are counted per collider, not per body, so one body with two colliders gives two on
  // both sides.
  EXPECT_EQ(zone.Count("enter"), 2);
  EXPECT_EQ(rootSide.Count("enter"), 2);
}

TEST_F(PhysicsWorldTest, VelocitySetDirectlyCarriesTheBodyAtThatSpeed) {
  auto& ball = MakeBall("Ball", {0, 0, 0}, 0.5f);
  ball.SetUsesGravity(false);
  ball.SetVelocity({2, 0, -1});
  harness.StepSeconds(1);
  glm::vec3 at = ball.Position();
  // 50 steps of 0.02 s at speed 2 make 2 units, so the velocity must neither be damped nor applied
  // twice.
  EXPECT_NEAR(at.x, 2, 1e-3f);
  EXPECT_NEAR(at.z, -1, 1e-3f);
  EXPECT_NEAR(at.y, 0, 1e-5f);
}

TEST_F(PhysicsWorldTest, ImpulseAtAPointGivesTheLinearAndAngularVelocityItShould) {
  auto& ball = MakeBall("Ball", {0, 0, 0}, 0.5f);
  ball.SetMass(2);
  ball.SetUsesGravity(false);
  // Any angular drag would wear the spin down over the later frames, and the second reading of -10
  // would fail.
  ball.SetAngularDrag(0);
  harness.StepFrames(2);
  // The impulse shows in both velocities at once, before another step. Here r × J = (0.5, 0, 0) ×
  // (0, 0, 4) = (0, -2, 0), and dividing by 0.2 gives -10 about y; the linear part is 4 / 2 = 2.
  ball.AddImpulseAtPoint({0, 0, 4}, {0.5f, 0, 0});
  // v = J / m; ω = I⁻¹ (r × J) with I = 0.4 m r² = 0.2.
  EXPECT_NEAR(ball.Velocity().z, 2, 1e-4f);
  EXPECT_NEAR(ball.AngularVelocity().y, -10, 1e-3f);
  harness.StepFrames(3);
  EXPECT_NEAR(ball.Velocity().z, 2, 1e-4f);
  EXPECT_NEAR(ball.AngularVelocity().y, -10, 1e-3f);
  EXPECT_NEAR(ball.AngularVelocity().x, 0, 1e-4f);
}

// The three ways to push differ in what they divide by. With a push of 10 on mass 2, a force gives
// 10 / 2 × 0.02 = 0.1, an impulse 10 / 2 = 5, and a velocity change 10 whatever the mass.
struct Push {
  void (P::RigidBody::*push)(glm::vec3);
  float expectedSpeed;  // after one step, mass 2, push of 10
};

class ForceModes : public PhysicsWorldTest, public ::testing::WithParamInterface<Push> {};

TEST_P(ForceModes, ChangeVelocityByMassAndStep) {
  auto& ball = MakeBall("Ball", {0, 0, 0}, 0.5f);
  ball.SetMass(2);
  ball.SetUsesGravity(false);
  harness.StepFrames(3);  // one step behind us, the next frame steps again
  (ball.*GetParam().push)({0, 0, 10});
  // This frame holds exactly one step, so a force acts for 0.02 s and no longer.
  harness.StepFrames(1);
  EXPECT_NEAR(ball.Velocity().z, GetParam().expectedSpeed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(Push{&P::RigidBody::AddForce, 0.1f}, Push{&P::RigidBody::AddImpulse, 5},
                                           Push{&P::RigidBody::ChangeVelocity, 10}));

TEST_F(PhysicsWorldTest, ForcesPushedBeforeTheBodyExistsStillAct) {
  auto& ball = MakeBall("Ball", {0, 0, 0}, 0.5f);
  ball.SetUsesGravity(false);
  // No step has run yet, so the push has to be kept and applied once the simulation takes the body
  // up.
  ball.ChangeVelocity({0, 0, 3});
  harness.StepFrames(2);
  EXPECT_NEAR(ball.Velocity().z, 3, 1e-4f);
}

TEST_F(PhysicsWorldTest, MovingTheTransformOfADynamicBodyTeleportsIt) {
  auto& ball = MakeBall("Ball", {0, 10, 0}, 0.5f);
  harness.StepSeconds(0.5);
  float speed = ball.Velocity().y;
  ball.transform().SetPosition({5, 50, 0});
  harness.StepFrames(2);
  // The move sets the pose only. Velocity carries over, so the ball goes on falling from the new
  // height.
  EXPECT_NEAR(ball.Position().x, 5, 1e-4f);
  EXPECT_NEAR(ball.Position().y, 50, 0.5f);
  EXPECT_LT(ball.Velocity().y, speed);  // still falling, faster
}

TEST_F(PhysicsWorldTest, KinematicMovePositionTravelsOverTheStepAndPushesWhatIsInTheWay) {
  Floor();
  auto& pusher = MakeBody("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
  pusher.SetKinematic(true);
  auto& box = MakeBody("Box", {0, 0.5f, 0}, {1, 1, 1});
  harness.StepSeconds(0.5);
  for (int i = 0; i < 60; ++i) {
    // 60 moves of 0.05 add up to the 3 units from -3 to 0. Only about 50 steps run in that time,
    // so a move asked for in a frame without a step must not be lost.
    pusher.MoveTo(pusher.Position() + glm::vec3(0.05f, 0, 0));
    harness.StepFrames(1);
  }
  EXPECT_NEAR(pusher.transform().Position().x, 0, 1e-3f);
  EXPECT_GT(box.transform().Position().x, 0.5f);
}

// Turns its kinematic body a degree about y every physics step, as a held toy spins.
class Spinner : public E::Component {
 public:
  void OnPhysicsStep() override {
    auto* body = Owner().Get<P::RigidBody>();
    // Multiplying on the right turns the body about its own y axis. Each step builds on the
    // rotation reached so far, so the total in degrees equals the number of steps.
    body->TurnTo(body->Rotation() * glm::angleAxis(glm::radians(1.0f), glm::vec3(0, 1, 0)));
  }
};

TEST_F(PhysicsWorldTest, AKinematicBodyDraggedByItsTransformStillTurnsByMoveRotation) {
  auto& held = MakeBody("Held", {0, 1, 0}, {1, 1, 1});
  held.SetKinematic(true);
  held.Owner().Add<Spinner>();
  harness.StepFrames(1);
  long before = PhysicsSteps();
  for (int frame = 1; frame <= 30; ++frame) {
    // Only the position is written, every frame, while the turn is asked for during the steps.
    // Taking over the moved transform must not reset the rotation: 25 steps have to give 25
    // degrees.
    held.transform().SetPosition({0.1f * frame, 1, 0});
    harness.StepFrames(1);
  }
  float turned = glm::degrees(glm::angle(held.transform().Rotation()));
  EXPECT_NEAR(turned, static_cast<float>(PhysicsSteps() - before), 0.01f);
  EXPECT_NEAR(held.transform().Position().x, 3, 1e-4f);
}

// With extrapolation the transform runs ahead of the stepped body by the time left over since the
// last step; without it the two are equal.
struct Shown {
  bool extrapolate;
  int sign;  // of the transform's height minus the step's
};

class Extrapolation : public PhysicsWorldTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(Extrapolation, ShowsTheBodyBetweenSteps) {
  auto& ball = MakeBall("Ball", {0, 0, 0}, 0.5f);
  ball.SetUsesGravity(false);
  ball.SetVelocity({0, 3, 0});
  ball.SetExtrapolate(GetParam().extrapolate);
  harness.StepFrames(2);  // game time 1/30 s: one step, then two thirds of a step
  float shown = ball.transform().Position().y;
  float stepped = ball.Position().y;
  // One step at speed 3 gives 0.06. The remaining two thirds of a step add 3 × 0.0133 = 0.04, so
  // the extrapolated transform shows 0.10 while the body stays at 0.06.
  EXPECT_NEAR(stepped, 0.06f, 1e-5f);
  switch (GetParam().sign) {
    case 0: EXPECT_EQ(shown, stepped); break;
    case 1: EXPECT_NEAR(shown, 0.10f, 1e-4f); break;   // two thirds of a step ahead
  }
  harness.StepSeconds(1);
  // Compares against the whole step count, so it relies on that count starting at zero with this
  // harness.
  EXPECT_NEAR(ball.Position().y, 3 * 0.02f * PhysicsSteps(), 1e-3f);  // the shown pose never feeds back
}

INSTANTIATE_TEST_SUITE_P(Modes, Extrapolation, ::testing::Values(Shown{false, 0}, Shown{true, 1}));

TEST_F(PhysicsWorldTest, LayersThatIgnoreEachOtherPassThroughAndALayerChangeTakesEffect) {
  auto& floor = Floor();
  floor.SetLayer(8);
  auto& box = MakeBody("Box", {0, 1, 0}, {1, 1, 1});
  box.Owner().SetLayer(9);
  // Set after both objects have their layers but before the first step, so the pair never gets to
  // touch.
  P::SetLayerPairIgnored(8, 9);
  harness.StepSeconds(1);
  EXPECT_LT(box.transform().Position().y, -1);

  box.transform().SetPosition({0, 1, 0});
  // Moving the body keeps its velocity, so the speed from the long fall has to be cleared by hand.
  // Layer 0 is not in the ignored pair, and the existing body must take up the change.
  box.SetVelocity({0, 0, 0});
  box.Owner().SetLayer(0);
  harness.StepSeconds(1);
  EXPECT_NEAR(box.transform().Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsWorldTest, ColliderShapeFollowsItsFieldsAndTheObjectScale) {
  auto& post = MakeBox("Post", {0, 0, 0}, {1, 1, 1});
  auto down = E::Ray({0, 10, 0}, {0, -1, 0});
  // No frame is stepped in this test, so a ray cast must see changes to size and scale straight
  // away: half of 1, then half of 4, then half of 4 × 0.5.
  EXPECT_NEAR(P::CastRay(down)->point.y, 0.5f, 1e-4f);
  post.Get<P::BoxCollider>()->size = {1, 4, 1};
  EXPECT_NEAR(P::CastRay(down)->point.y, 2, 1e-4f);
  post.transform().SetLocalScale({1, 0.5f, 1});
  EXPECT_NEAR(P::CastRay(down)->point.y, 1, 1e-4f);
}

// What a trigger handler may do to physics while the step delivers.
class Meddler : public E::Component, public P::TriggerListener {
 public:
  // Stays arrive every step, so the branches for a kept object are guarded to act only once: Part
  // until it has a body of its own, Thrown until it is no longer kinematic.
  void OnTriggerStaying(P::Collider& other) override {
    auto& object = other.Owner();
    if (object.Name() == "Part" && !object.Get<P::RigidBody>()) {
      object.transform().SetParent(nullptr);
      // Once detached, the collider must leave the old parent's body and join this new one, and
      // the velocity is given before that body has been stepped.
      object.Add<P::RigidBody>().ChangeVelocity({0, 5, 0});
    } else if (object.Name() == "Doomed") {
      E::Destroy(object);
      // Destroying one collider and creating another in the same call changes the set of colliders
      // while events are still being delivered.
      E::SceneObject::Create("Fresh").Add<P::SphereCollider>();
    } else if (object.Name() == "Thrown" && other.Body()->IsKinematic()) {
      other.Body()->SetKinematic(false);
      other.Body()->ChangeVelocity({0, 0, 2});
    }
  }
};

TEST_F(PhysicsWorldTest, HandlersMayAddRemoveAndSwitchBodiesDuringDelivery) {
  auto& zone = MakeBox("Zone", {0, 0, 0}, {6, 2, 6}, true);
  zone.Add<Meddler>();
  auto& root = SceneObject::Create("Root");
  root.Add<P::RigidBody>().SetKinematic(true);
  auto& part = SceneObject::Create("Part", &root.transform());
  part.Add<P::BoxCollider>().size = {0.2f, 0.2f, 0.2f};
  MakeBody("Doomed", {2, 0, 0}, {0.2f, 0.2f, 0.2f}).SetKinematic(true);
  auto& thrown = MakeBody("Thrown", {-2, 0, 0}, {0.2f, 0.2f, 0.2f});
  thrown.SetKinematic(true);
  thrown.SetUsesGravity(false);
  // Six frames hold 5 steps: the first raises the enters, the second the stays in which the
  // handler acts, and the other three move the bodies. At 0.04 units a step, Thrown needs two of
  // them to pass 0.05.
  harness.StepFrames(6);

  auto* partBody = part.Get<P::RigidBody>();
  ASSERT_NE(partBody, nullptr);
  EXPECT_EQ(part.Get<P::Collider>()->Body(), partBody);
  EXPECT_GT(part.transform().Position().y, 0.1f);
  EXPECT_FALSE(thrown.IsKinematic());
  EXPECT_GT(thrown.transform().Position().z, 0.05f);
  EXPECT_EQ(harness.logs().Count(E::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Vessik::Testing

namespace Vessik::Testing {
namespace {

// Kept apart from the other fixture because these scenes build their own floor, or need none.
class SleepTest : public ::testing::Test {
 protected:
  TestGame harness;
};

TEST_F(SleepTest, ABodyDriftingUnderItsSleepThresholdsFallsAsleepWithin2SecondsAndNotUnderLowerOnes) {
  auto& drowsy = MakeBody("Drowsy", {0, 0, 0}, {1, 1, 1});
  // Placed 20 units away so that the two bodies cannot meet and wake each other.
  auto& wakeful = MakeBody("Wakeful", {0, 0, 20}, {1, 1, 1});
  for (auto* body : {&drowsy, &wakeful}) {
    body->SetUsesGravity(false);
    body->SetAngularDrag(0);
    body->SetVelocity({0.5f, 0, 0});
  }
  // Both drift at 0.5. That is below the first limit of 0.8 and above 0.1, so the thresholds alone
  // decide which one sleeps.
  drowsy.SetSleepThresholds(0.8f, 1.0f);
  wakeful.SetSleepThresholds(0.1f, 0.1f);
  harness.StepSeconds(2.5);
  EXPECT_TRUE(drowsy.IsSleeping());
  EXPECT_FALSE(wakeful.IsSleeping());
  EXPECT_NEAR(wakeful.Velocity().x, 0.5f, 1e-3f);
}

struct Support {
  const char* name;
  void (*remove)(SceneObject& support);
};
class SupportGoneTest : public SleepTest, public ::testing::WithParamInterface<Support> {};

TEST_P(SupportGoneTest, ASleepingBodyFallsWhenWhatItRestsOnGoes) {
  MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  auto& below = MakeBody("Below", {0, 0.5f, 0}, {1, 1, 1});
  auto& above = MakeBody("Above", {0, 1.5f, 0}, {1, 1, 1});
  harness.StepSeconds(4);
  // Both must be asleep first, or the fall below would not show that losing the support wakes the
  // body above.
  ASSERT_TRUE(above.IsSleeping() && below.IsSleeping());
  GetParam().remove(below.Owner());
  harness.StepSeconds(1);
  // Left asleep, the upper box would hang at 1.5. A fall of one unit takes about 0.45 s, so after
  // a second it lies at 0.5.
  EXPECT_LT(above.Owner().transform().Position().y, 0.6f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SupportGoneTest,
    ::testing::Values(Support{"Destroyed", [](SceneObject& o) { E::Destroy(o); }},
                      Support{"ColliderOff", [](SceneObject& o) { o.Get<P::Collider>()->SetEnabled(false); }},
                      Support{"Deactivated", [](SceneObject& o) { o.SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SleepTest, ATriggerMovedOffOrOntoSleepingBodiesHearsThemLeaveAndCome) {
  MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  auto& zoneObject = MakeBox("Zone", {0, 1, 0}, {4, 2, 4}, true);
  auto& zone = zoneObject.Add<ContactRecorder>();
  auto& box = MakeBody("Box", {0, 0.5f, 0}, {1, 1, 1});
  harness.StepSeconds(4);
  ASSERT_TRUE(box.IsSleeping());
  // The zone now spans x from 6 to 10, clear of the box at the origin. The box never moves, so the
  // exit has to come from the trigger's own movement.
  zoneObject.transform().SetPosition({8, 1, 0});
  harness.StepFrames(3);
  EXPECT_EQ(zone.Count("exit"), 1);
  int stays = zone.Count("stay");
  harness.StepFrames(3);
  EXPECT_EQ(zone.Count("stay"), stays);
  zoneObject.transform().SetPosition({0.5f, 1, 0});
  harness.StepFrames(3);
  EXPECT_EQ(zone.Count("enter"), 2);
  // Being entered by a trigger must not wake the body.
  EXPECT_TRUE(box.IsSleeping());
}

}  // namespace
}  // namespace Vessik::Testing

namespace Vessik::Testing {
namespace {

// The touching pairs of bodies at rest are kept, not read again each step;
// what changes among them is still heard.
TEST_F(SleepTest, ContactsAmongSleepingBodiesAreHeardWhenABodyLandsOrAColliderComesBack) {
  auto& floor = MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20}).Add<ContactRecorder>();
  auto& below = MakeBody("Below", {0, 0.5f, 0}, {1, 1, 1});
  auto& above = MakeBody("Above", {0, 1.5f, 0}, {1, 1, 1});
  auto& aside = MakeBody("Aside", {5, 0.5f, 0}, {1, 1, 1});
  auto& belowSide = below.Owner().Add<ContactRecorder>();
  auto& asideSide = aside.Owner().Add<ContactRecorder>();
  harness.StepSeconds(4);
  ASSERT_TRUE(below.IsSleeping() && above.IsSleeping() && aside.IsSleeping());
  ASSERT_EQ(belowSide.Count("collision"), 2);  // the floor, the box above
  ASSERT_EQ(floor.Count("collision"), 2);  // the boxes below and aside
  harness.StepSeconds(2);
  // Unchanged counts over two quiet seconds show that a kept pair is not reported again as a new
  // collision.
  EXPECT_EQ(belowSide.Count("collision"), 2);
  EXPECT_EQ(floor.Count("collision"), 2);

  auto& dropped = MakeBody("Dropped", {5, 3, 0}, {1, 1, 1});
  harness.StepSeconds(2);
  EXPECT_EQ(asideSide.Count("collision"), 2);  // the floor, then the dropped box
  EXPECT_EQ(asideSide.collisions.back().rigidbody.Get(), &dropped);
  EXPECT_EQ(belowSide.Count("collision"), 2);

  // Time for the landing pair to fall asleep again, so that the next change is made with every box
  // at rest.
  harness.StepSeconds(3);
  ASSERT_TRUE(aside.IsSleeping() && dropped.IsSleeping());
  // Off and on again with no step between. Even so, the old contacts must be dropped and heard as
  // new ones: two more for the box below, which touches the floor and the box above, and one more
  // for the floor.
  below.Owner().Get<P::Collider>()->SetEnabled(false);
  below.Owner().Get<P::Collider>()->SetEnabled(true);
  harness.StepSeconds(1);
  EXPECT_EQ(belowSide.Count("collision"), 4);  // the floor and the box above again
  EXPECT_EQ(floor.Count("collision"), 3);
}

}  // namespace
}  // namespace Vessik::Testing
