#pragma once
// A rigid body: its object moves under gravity, forces and contacts, with the
// colliders on it and below it (those without a nearer RigidBody) as its
// shape. Without colliders it still falls, colliding with nothing.
// - The physics step writes the body's pose to its transform after every
//   step (dynamic bodies). Setting the transform of any body moves the body
//   there at the next step or query, as a teleport.
// - A kinematic body ignores gravity, forces and velocities: it stays where
//   its transform puts it and pushes dynamic bodies out of its way.
//   MoveTo and TurnTo move it over the next step instead.
// - A force acts over the next step; an impulse and a velocity change act at once.
// - Velocities are world units (and radians) per second of game time.
// - Motion extrapolation shows the pose on frames between physics steps,
//   run ahead along the velocity. Position() is always the pose of the step.
// - Continuous collision sweeps the body's motion each step, so a fast small
//   body can not pass through a thin collider.
// - The centre of mass is the object's origin.
// - A body whose speeds stay below its sleep thresholds for two seconds of
//   game time falls asleep with its island (the bodies touching it) and
//   costs next to nothing until something wakes it.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

namespace Vessik::Engine::Physics {

// Axes along or about which the body never moves.
struct LockedAxes {
  bool positionX = false, positionY = false, positionZ = false;
  bool rotationX = false, rotationY = false, rotationZ = false;

  static LockedAxes Rotation() { return {.rotationX = true, .rotationY = true, .rotationZ = true}; }
  static LockedAxes All() { return {true, true, true, true, true, true}; }
  bool operator==(const LockedAxes&) const = default;
};

class RigidBody : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  float Mass() const { return bodyMass; }
  void SetMass(float kilograms);
  float LinearDrag() const { return linearDrag; }
  void SetLinearDrag(float value);
  float AngularDrag() const { return rotationalDrag; }
  void SetAngularDrag(float value);
  bool UsesGravity() const { return gravityOn; }
  void SetUsesGravity(bool on);
  bool IsKinematic() const { return kinematic; }
  // Switching to kinematic stops the body where it is; switching back lets it fall from rest.
  void SetKinematic(bool on);
  bool Extrapolates() const { return extrapolate; }
  void SetExtrapolate(bool on) { extrapolate = on; }
  bool ContinuousCollision() const { return continuous; }
  void SetContinuousCollision(bool on);
  LockedAxes Locked() const { return locked; }
  void SetLocked(LockedAxes axes);

  glm::vec3 Velocity() const;
  void SetVelocity(glm::vec3 worldVelocity);
  glm::vec3 AngularVelocity() const;
  void SetAngularVelocity(glm::vec3 radiansPerSecond);

  // The pose of the last physics step (or the transform's, before the first).
  glm::vec3 Position() const;
  glm::quat Rotation() const;
  // Teleports the body and its transform at once.
  void SetPosition(glm::vec3 world);
  void SetRotation(glm::quat world);
  void MoveTo(glm::vec3 world);
  void TurnTo(glm::quat world);

  void AddForce(glm::vec3 force);
  void AddForceAtPoint(glm::vec3 force, glm::vec3 worldPoint);
  void AddImpulse(glm::vec3 impulse);
  void AddImpulseAtPoint(glm::vec3 impulse, glm::vec3 worldPoint);
  // An immediate change of velocity, whatever the mass.
  void ChangeVelocity(glm::vec3 delta);
  void AddTorque(glm::vec3 torque);

  bool IsSleeping() const;
  void Wake();
  float LinearSleepThreshold() const { return linearSleepThreshold; }
  float AngularSleepThreshold() const { return angularSleepThreshold; }
  // World units and radians per second; neither below 0.
  void SetSleepThresholds(float linear, float angular);

 private:
  friend class PhysicsWorld;

  float bodyMass = 1;                 // kilograms
  float linearDrag = 0;               // velocity scaled by 1 / (1 + drag × dt) per step
  float rotationalDrag = 0.05f;       // the same for angular velocity
  bool gravityOn = true;
  bool kinematic = false;
  bool extrapolate = false;
  bool continuous = false;
  LockedAxes locked;
  float linearSleepThreshold = 0.1f;   // world units per second
  float angularSleepThreshold = 0.1f;  // radians per second
  glm::vec3 linearVelocity{0.0f};     // kept while the body is out of the world
  glm::vec3 spin{0.0f};
};

}  // namespace Vessik::Engine::Physics
