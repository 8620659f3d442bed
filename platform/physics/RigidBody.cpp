/*
 * Holds a body's settings and last assigned velocities, and forwards changes to the game's
 * PhysicsWorld. Setters store the value first and then call ApplySettings, which is given only the
 * component. Reads of velocity and pose prefer the simulation and fall back to the stored velocity
 * or the transform when the body is not there. Teleports write the transform before telling the
 * world, while MoveTo and TurnTo try a move over the next step first.
 */
#include "platform/physics/RigidBody.h"

#include <algorithm>

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace Vessik::Engine::Physics {

namespace {
// Null when the game has no physics world, so callers check it; settings and velocities are then
// just stored.
PhysicsWorld* World() { return Game::Current().FindModule<PhysicsWorld>(); }

// Without a world the push is dropped, not stored in the component.
void Apply(RigidBody& body, const PhysicsWorld::Push& push) {
  if (auto* world = World()) world->Apply(body, push);
}
}  // namespace

// Uses Module, which gives a reference, where the rest of the file uses the lookup that may return
// null.
void RigidBody::OnEnabled() { Game::Current().Module<PhysicsWorld>().Add(*this); }

void RigidBody::OnDisabled() {
  if (auto* world = World()) world->Remove(*this);
}

void RigidBody::SetMass(float kilograms) {
  // Written as a negated comparison so that NaN is refused along with 0 and negative values.
  if (!(kilograms > 0)) {
    Log::Warning("RigidBody on {}: a mass must be above 0 (got {}); it stays {}", Name(), kilograms, bodyMass);
    return;
  }
  bodyMass = kilograms;
  if (auto* world = World()) world->ApplySettings(*this);
}

void RigidBody::SetLinearDrag(float value) {
  // A negative drag such as -2 becomes 0; it would otherwise speed the body up.
  linearDrag = std::max(0.0f, value);
  if (auto* world = World()) world->ApplySettings(*this);
}

void RigidBody::SetAngularDrag(float value) {
  rotationalDrag = std::max(0.0f, value);
  if (auto* world = World()) world->ApplySettings(*this);
}

void RigidBody::SetUsesGravity(bool on) {
  gravityOn = on;
  if (auto* world = World()) world->ApplySettings(*this);
}

void RigidBody::SetKinematic(bool on) {
  // Setting the same mode again must not clear velocities or reapply settings.
  if (kinematic == on) return;
  kinematic = on;
  // Clears the stored velocities too, so the old motion does not come back when the body turns
  // dynamic again.
  if (on) linearVelocity = spin = glm::vec3(0.0f);
  if (auto* world = World()) world->ApplySettings(*this);
}

void RigidBody::SetContinuousCollision(bool on) {
  continuous = on;
  if (auto* world = World()) world->ApplySettings(*this);
}

void RigidBody::SetSleepThresholds(float linear, float angular) {
  linearSleepThreshold = std::max(0.0f, linear);
  angularSleepThreshold = std::max(0.0f, angular);
  if (auto* world = World()) world->ApplySettings(*this);
}

void RigidBody::SetLocked(LockedAxes axes) {
  locked = axes;
  if (auto* world = World()) world->ApplySettings(*this);
}

glm::vec3 RigidBody::Velocity() const {
  auto* world = World();
  return world ? world->Velocity(*this) : linearVelocity;
}

// The world sets both velocities together, so the current angular one is read and passed back
// unchanged. The stored copy serves while the body is out of the simulation.
void RigidBody::SetVelocity(glm::vec3 worldVelocity) {
  if (kinematic) return;
  linearVelocity = worldVelocity;
  if (auto* world = World()) world->SetVelocity(*this, worldVelocity, world->AngularVelocity(*this));
}

glm::vec3 RigidBody::AngularVelocity() const {
  auto* world = World();
  return world ? world->AngularVelocity(*this) : spin;
}

// Mirrors SetVelocity: here the linear velocity is the one read back and kept.
void RigidBody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
  if (kinematic) return;
  spin = radiansPerSecond;
  if (auto* world = World()) world->SetVelocity(*this, world->Velocity(*this), radiansPerSecond);
}

glm::vec3 RigidBody::Position() const {
  glm::vec3 at;
  glm::quat turn;
  auto* world = World();
  // `at` has no value until Pose succeeds, so it is read only when Pose returns true.
  return world && world->Pose(*this, at, turn) ? at : transform().Position();
}

glm::quat RigidBody::Rotation() const {
  glm::vec3 at;
  glm::quat turn;
  auto* world = World();
  return world && world->Pose(*this, at, turn) ? turn : transform().Rotation();
}

void RigidBody::SetPosition(glm::vec3 world) {
  // Teleport takes no pose and reads it from the transform, so the transform must be set first.
  transform().SetPosition(world);
  if (auto* physics = World()) physics->Teleport(*this);
}

void RigidBody::SetRotation(glm::quat world) {
  transform().SetRotation(world);
  if (auto* physics = World()) physics->Teleport(*this);
}

// Falls back to a teleport when the body is dynamic, there is no world, or Move returns false
// because the body is not in the simulation yet.
void RigidBody::MoveTo(glm::vec3 world) {
  auto* physics = World();
  if (!kinematic || !physics || !physics->Move(*this, world, std::nullopt)) SetPosition(world);
}

// Passing no position leaves the target of an earlier MoveTo in the same step intact.
void RigidBody::TurnTo(glm::quat world) {
  auto* physics = World();
  if (!kinematic || !physics || !physics->Move(*this, std::nullopt, world)) SetRotation(world);
}

void RigidBody::AddForce(glm::vec3 force) { Apply(*this, {.vector = force, .kind = PhysicsWorld::PushKind::Force}); }
void RigidBody::AddForceAtPoint(glm::vec3 force, glm::vec3 worldPoint) {
  Apply(*this, {.vector = force, .kind = PhysicsWorld::PushKind::Force, .atPoint = worldPoint});
}
void RigidBody::AddImpulse(glm::vec3 impulse) { Apply(*this, {.vector = impulse, .kind = PhysicsWorld::PushKind::Impulse}); }
void RigidBody::AddImpulseAtPoint(glm::vec3 impulse, glm::vec3 worldPoint) {
  Apply(*this, {.vector = impulse, .kind = PhysicsWorld::PushKind::Impulse, .atPoint = worldPoint});
}
void RigidBody::ChangeVelocity(glm::vec3 delta) { Apply(*this, {.vector = delta, .kind = PhysicsWorld::PushKind::VelocityChange}); }
// The torque flag makes the vector a turning force; the kind stays Force, so it acts over the next
// step.
void RigidBody::AddTorque(glm::vec3 torque) { Apply(*this, {.vector = torque, .kind = PhysicsWorld::PushKind::Force, .torque = true}); }

// A body outside the simulation counts as awake.
bool RigidBody::IsSleeping() const {
  auto* world = World();
  return world && world->IsSleeping(*this);
}

void RigidBody::Wake() {
  if (auto* world = World()) world->Wake(*this);
}

}  // namespace Vessik::Engine::Physics
