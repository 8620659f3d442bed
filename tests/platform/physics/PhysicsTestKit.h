#pragma once
// Small builders and a contact recorder for the physics tests.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestGame.h"

namespace Vessik::Testing {

namespace E = Engine;
namespace P = Engine::Physics;

inline E::GameObject& MakeBox(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger = false) {
  auto& object = E::GameObject::Create(name);
  object.transform().SetPosition(position);
  auto& box = object.AddComponent<P::BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return object;
}

inline P::Rigidbody& MakeBody(const std::string& name, glm::vec3 position, glm::vec3 size) {
  return MakeBox(name, position, size).AddComponent<P::Rigidbody>();
}

inline P::Rigidbody& MakeBall(const std::string& name, glm::vec3 position, float radius) {
  auto& object = E::GameObject::Create(name);
  object.transform().SetPosition(position);
  object.AddComponent<P::SphereCollider>().radius = radius;
  return object.AddComponent<P::Rigidbody>();
}

inline long PhysicsSteps() { return E::Game::Current().Module<P::PhysicsWorld>().StepCount(); }

// Records every trigger and collision call with the step it came in.
class ContactRecorder : public E::Component, public P::ITriggerHandler, public P::ICollisionHandler {
 public:
  struct Call {
    std::string kind;
    std::string other;
    long step;
  };

  void OnTriggerEnter(P::Collider& other) override { Note("enter", other); }
  void OnTriggerStay(P::Collider& other) override { Note("stay", other); }
  void OnTriggerExit(P::Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(const P::Collision& collision) override {
    Note("collision", *collision.collider);
    collisions.push_back(collision);
  }

  int Count(const std::string& kind) const {
    int n = 0;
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
  void Note(const char* kind, P::Collider& other) { calls.push_back({kind, other.name(), PhysicsSteps()}); }
};

}  // namespace Vessik::Testing
