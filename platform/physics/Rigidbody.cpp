/*
 * Keeps a body's settings and last set velocities in its own fields and hands each change on to
 * the PhysicsWorld module, which does the simulating. Setters store the value before they call the
 * world, so a setting made without a world is still held here. Getters for velocity and pose ask
 * the world and fall back to the fields or the transform. Forces have no such fallback: without a
 * world they are dropped.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace Vessik::Engine::Physics {

namespace {
// Looked up anew on each call and may be null, so every caller checks the result first.
PhysicsWorld* World() { return Game::Current().FindModule<PhysicsWorld>(); }
}  // namespace

void Rigidbody::OnEnable() { Game::Current().Module<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
  if (auto* world = World()) world->Remove(*this);
}

void Rigidbody::SetMass(float kilograms) {
  // Written as a negation so that NaN, which fails every comparison, is refused along with zero
  // and negatives.
  if (!(kilograms > 0)) {
    Log::Warning("Rigidbody on {}: a mass must be above 0 (got {}); it stays {}", name(), kilograms, bodyMass);
    return;
  }
  bodyMass = kilograms;
  if (auto* world = World()) world->ApplySettings(*this);
}

void Rigidbody::SetDrag(float value) {
  // Negative drag becomes 0, and so does NaN, since std::max keeps its first argument when the
  // comparison fails.
  linearDrag = std::max(0.0f, value);
  if (auto* world = World()) world->ApplySettings(*this);
}

void Rigidbody::SetAngularDrag(float value) {
  rotationalDrag = std::max(0.0f, value);
  if (auto* world = World()) world->ApplySettings(*this);
}

void Rigidbody::SetUseGravity(bool on) {
  gravityOn = on;
  if (auto* world = World()) world->ApplySettings(*this);
}

void Rigidbody::SetKinematic(bool on) {
  if (kinematic == on) return;
  kinematic = on;
  // Cleared only on the way into kinematic. SetVelocity and SetAngularVelocity ignore a kinematic
  // body, so they can not put a value back before it turns dynamic again.
  if (on) linearVelocity = spin = glm::vec3(0.0f);
  if (auto* world = World()) world->ApplySettings(*this);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  detectionMode = mode;
  if (auto* world = World()) world->ApplySettings(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
  frozen = value;
  if (auto* world = World()) world->ApplySettings(*this);
}

glm::vec3 Rigidbody::velocity() const {
  auto* world = World();
  return world ? world->Velocity(*this) : linearVelocity;
}

void Rigidbody::SetVelocity(glm::vec3 worldVelocity) {
  if (kinematic) return;
  linearVelocity = worldVelocity;
  // The world takes both velocities together, so the angular one is read back and passed on
  // unchanged.
  if (auto* world = World()) world->SetVelocity(*this, worldVelocity, world->AngularVelocity(*this));
}

glm::vec3 Rigidbody::angularVelocity() const {
  auto* world = World();
  return world ? world->AngularVelocity(*this) : spin;
}

void Rigidbody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
  if (kinematic) return;
  spin = radiansPerSecond;
  if (auto* world = World()) world->SetVelocity(*this, world->Velocity(*this), radiansPerSecond);
}

glm::vec3 Rigidbody::position() const {
  glm::vec3 at;
  glm::quat turn;
  auto* world = World();
  // `at` is used only when Pose returns true; otherwise the transform answers.
  return world && world->Pose(*this, at, turn) ? at : transform().position();
}

glm::quat Rigidbody::rotation() const {
  glm::vec3 at;
  glm::quat turn;
  auto* world = World();
  return world && world->Pose(*this, at, turn) ? turn : transform().rotation();
}

void Rigidbody::SetPosition(glm::vec3 world) {
  transform().SetPosition(world);
  // Teleport takes no pose, so the transform must hold the new position before this call.
  if (auto* physics = World()) physics->Teleport(*this);
}

void Rigidbody::SetRotation(glm::quat world) {
  transform().SetRotation(world);
  if (auto* physics = World()) physics->Teleport(*this);
}

void Rigidbody::MovePosition(glm::vec3 world) {
  auto* physics = World();
  // The nullopt leaves the rotation out of the move. A dynamic body, a missing world or a refused
  // Move ends in a teleport instead.
  if (!kinematic || !physics || !physics->Move(*this, world, std::nullopt)) SetPosition(world);
}

void Rigidbody::MoveRotation(glm::quat world) {
  auto* physics = World();
  if (!kinematic || !physics || !physics->Move(*this, std::nullopt, world)) SetRotation(world);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (auto* world = World()) world->Apply(*this, {force, mode, false, std::nullopt});
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 worldPosition, ForceMode mode) {
  if (auto* world = World()) world->Apply(*this, {force, mode, false, worldPosition});
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
  if (auto* world = World()) world->Apply(*this, {torque, mode, true, std::nullopt});
}

bool Rigidbody::IsSleeping() const {
  auto* world = World();
  return world && world->IsSleeping(*this);
}

void Rigidbody::WakeUp() {
  if (auto* world = World()) world->WakeUp(*this);
}

}  // namespace Vessik::Engine::Physics
