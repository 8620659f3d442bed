#pragma once
// The physics world of a game (a module: Game::Module<PhysicsWorld>()), a
// Bullet dynamics world behind the Collider and RigidBody components.
// - It steps in the physics phase, once per physics step of game time
//   (FrameClock::PhysicsStepSeconds, after every OnPhysicsStep), so never at time
//   scale 0.
// - A step: brings in what changed since the last one (components added or
//   removed, transforms, scales, shapes, layers, parents); simulates; writes
//   the pose of each moving dynamic body to its transform; then delivers the
//   trigger overlaps and new contacts (ContactHandlers.h).
// - Components added or removed while a step delivers go on a pending list,
//   taken in once delivery is over. A query outside a step brings everything
//   in first, so a ray cast sees what was just made or moved.
// - Extrapolating bodies get their in-between pose written at the start of a
//   frame that takes no step, and after the last step of one that does.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Event.h"
#include "platform/engine/Geometry.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/RigidBody.h"

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Physics {

class Collider;

class PhysicsWorld : public Object {
 public:
  explicit PhysicsWorld(Game& game);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One physics step; the physics phase calls it.
  void Step();
  long StepCount() const;

  glm::vec3 Gravity() const;
  void SetGravity(glm::vec3 acceleration);

  // Hits within `maxDistance` of the ray's origin on the layers of
  // `layerMask` (the layer of each collider's own object).
  std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, int layerMask, bool includeTriggers);
  // Every hit, nearest first.
  std::vector<RayHit> CastRayAll(const Ray& ray, float maxDistance, int layerMask, bool includeTriggers);

  // Called by the components.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void ApplySettings(RigidBody& body);
  glm::vec3 Velocity(const RigidBody& body) const;
  glm::vec3 AngularVelocity(const RigidBody& body) const;
  void SetVelocity(RigidBody& body, glm::vec3 linear, glm::vec3 angular);
  // The body's pose in the simulation, when it has one there.
  bool Pose(const RigidBody& body, glm::vec3& position, glm::quat& rotation) const;
  void Teleport(RigidBody& body);  // to its transform
  // A kinematic body in the world goes there over the next step (what is not
  // given stays, a teleport of its transform included); false otherwise.
  bool Move(RigidBody& body, std::optional<glm::vec3> position, std::optional<glm::quat> rotation);
  enum class PushKind { Force, Impulse, VelocityChange };
  struct Push {
    glm::vec3 vector{0.0f};
    PushKind kind = PushKind::Force;
    bool torque = false;
    std::optional<glm::vec3> atPoint{};  // world; forces and impulses
  };
  void Apply(RigidBody& body, const Push& push);
  bool IsSleeping(const RigidBody& body) const;
  void Wake(RigidBody& body);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
  Connection physicsPhase;
  Connection inputPhase;
};

}  // namespace Vessik::Engine::Physics
