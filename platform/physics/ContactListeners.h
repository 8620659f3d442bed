#pragma once
// Listener interfaces a component implements to hear its object's contacts.
// After each physics step the world delivers, to every enabled component of
// each side's collider object (and of its rigid body's object, when that is
// another one) that implements the interface:
//   trigger exits, then enters, then stays (a stay for every step after the
//   enter while the two still overlap, kinematic bodies included), then
//   collision enters. Each pair is delivered once per step and side.
// A trigger pair needs a rigid body on at least one side and layers that
// collide; a collision enter needs a dynamic body on at least one side.
// Colliders destroyed or disabled meanwhile are skipped, and raise no exit.
namespace Vessik::Engine::Physics {

class Collider;
struct Collision;

struct TriggerListener {
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEntered(Collider& other) {}
  virtual void OnTriggerStaying(Collider& other) {}
  virtual void OnTriggerExited(Collider& other) {}
};

struct CollisionListener {
  virtual ~CollisionListener() = default;
  virtual void OnCollisionEntered(const Collision& collision) = 0;
};

}  // namespace Vessik::Engine::Physics
