/*
 * The builders create objects in the scene of the current game and return references, so a
 * TestGame has to exist before they are called and must outlive what they return. ContactRecorder
 * stamps what it hears with the world's step count, which lets tests compare contacts with physics
 * steps rather than with frames.
 */
#pragma once
// Small builders and a contact recorder for the physics tests.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactListeners.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestGame.h"

namespace Vessik::Testing {

namespace E = Engine;
namespace P = Engine::Physics;

// Adds no body, so the result is fixed scenery or, with trigger set, a zone. The position is the
// centre of the box.
inline E::SceneObject& MakeBox(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger = false) {
  auto& object = E::SceneObject::Create(name);
  object.transform().SetPosition(position);
  auto& box = object.Add<P::BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return object;
}

// Returns the body, not the object; callers reach the object through Owner().
inline P::RigidBody& MakeBody(const std::string& name, glm::vec3 position, glm::vec3 size) {
  return MakeBox(name, position, size).Add<P::RigidBody>();
}

inline P::RigidBody& MakeBall(const std::string& name, glm::vec3 position, float radius) {
  auto& object = E::SceneObject::Create(name);
  object.transform().SetPosition(position);
  object.Add<P::SphereCollider>().radius = radius;
  return object.Add<P::RigidBody>();
}

// A running total for the current game; tests note it first and compare the difference.
inline long PhysicsSteps() { return E::Game::Current().Module<P::PhysicsWorld>().StepCount(); }

// Records every trigger and collision call with the step it came in.
class ContactRecorder : public E::Component, public P::TriggerListener, public P::CollisionListener {
 public:
  struct Call {
    std::string kind;
    std::string other;
    long step;
  };

  void OnTriggerEntered(P::Collider& other) override { Note("enter", other); }
  void OnTriggerStaying(P::Collider& other) override { Note("stay", other); }
  void OnTriggerExited(P::Collider& other) override { Note("exit", other); }
  // Keeps a copy of the collision, so its contacts and velocity can be checked after the callback
  // has returned. The collider is dereferenced and must be set.
  void OnCollisionEntered(const P::Collision& collision) override {
    Note("collision", *collision.collider);
    collisions.push_back(collision);
  }

  int Count(const std::string& kind) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& call : calls) n += call.kind == kind;
    return n;
  }
  std::vector<long> Steps(const std::string& kind) const {
    std::vector<long> found;
    for (const auto& call : calls) {
      if (call.kind == kind) found.push_back(call.step);
    }
    return found;
  }

  std::vector<Call> calls;
  std::vector<P::Collision> collisions;

 private:
  // The name is stored as text, not as a reference to the collider, so a record stays readable
  // after the other object is destroyed.
  void Note(const char* kind, P::Collider& other) { calls.push_back({kind, other.Name(), PhysicsSteps()}); }
};

}  // namespace Vessik::Testing
