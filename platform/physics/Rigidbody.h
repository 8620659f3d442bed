#pragma once
// A rigid body: its object moves under gravity, forces and contacts, with the
// colliders on it and below it (those without a nearer Rigidbody) as its
// shape. Without colliders it still falls, colliding with nothing.
// - The physics step writes the body's pose to its transform after every
//   step (dynamic bodies). Setting the transform of any body moves the body
//   there at the next step or query, as a teleport.
// - A kinematic body ignores gravity, forces and velocities: it stays where
//   its transform puts it and pushes dynamic bodies out of its way.
//   MovePosition and MoveRotation move it over the next step instead.
// - Forces (ForceMode::Force, Acceleration) act over the next step; impulses
//   and velocity changes act at once.
// - Velocities are world units (and radians) per second of game time.
// - Interpolation shows the pose between physics steps on frames that fall
//   between them: Interpolate trails the last step, Extrapolate runs ahead
//   along the velocity. Rigidbody.position() is always the pose of the step.
// - The centre of mass is the object's origin.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

namespace Vessik::Engine::Physics {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
// Every continuous mode sweeps the body's motion each step, so a fast small
// body can not pass through a thin collider.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints all, RigidbodyConstraints one) {
  return (static_cast<int>(all) & static_cast<int>(one)) == static_cast<int>(one);
}

class Rigidbody : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  float mass() const { return bodyMass; }
  void SetMass(float kilograms);
  float drag() const { return linearDrag; }
  void SetDrag(float value);
  float angularDrag() const { return rotationalDrag; }
  void SetAngularDrag(float value);
  bool useGravity() const { return gravityOn; }
  void SetUseGravity(bool on);
  bool isKinematic() const { return kinematic; }
  // Switching to kinematic stops the body where it is; switching back lets it fall from rest.
  void SetKinematic(bool on);
  RigidbodyInterpolation interpolation() const { return interpolationMode; }
  void SetInterpolation(RigidbodyInterpolation mode) { interpolationMode = mode; }
  CollisionDetectionMode collisionDetectionMode() const { return detectionMode; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  RigidbodyConstraints constraints() const { return frozen; }
  void SetConstraints(RigidbodyConstraints value);

  glm::vec3 velocity() const;
  void SetVelocity(glm::vec3 worldVelocity);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(glm::vec3 radiansPerSecond);

  // The pose of the last physics step (or the transform's, before the first).
  glm::vec3 position() const;
  glm::quat rotation() const;
  // Teleports the body and its transform at once.
  void SetPosition(glm::vec3 world);
  void SetRotation(glm::quat world);
  void MovePosition(glm::vec3 world);
  void MoveRotation(glm::quat world);

  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(glm::vec3 force, glm::vec3 worldPosition, ForceMode mode = ForceMode::Force);
  void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void WakeUp();

 private:
  friend class PhysicsWorld;

  float bodyMass = 1;                 // kilograms
  float linearDrag = 0;               // Unity-style: velocity scaled by 1 / (1 + drag × dt) per step
  float rotationalDrag = 0.05f;       // the same for angular velocity
  bool gravityOn = true;
  bool kinematic = false;
  RigidbodyInterpolation interpolationMode = RigidbodyInterpolation::None;
  CollisionDetectionMode detectionMode = CollisionDetectionMode::Discrete;
  RigidbodyConstraints frozen = RigidbodyConstraints::None;
  glm::vec3 linearVelocity{0.0f};     // kept while the body is out of the world
  glm::vec3 spin{0.0f};
};

}  // namespace Vessik::Engine::Physics
