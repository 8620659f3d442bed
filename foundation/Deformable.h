#pragma once
// Dents its own mesh where something hits it: when a collision begins, every
// vertex moves along the first contact's normal (in its own space) by
// impulse × clamp(radius − its distance from the contact, 0, radius) ×
// malleability. Below minImpulse the dent starts from the mesh as it is,
// otherwise from the previous dent. The mesh collider takes the dented mesh;
// its normals and bounds are recomputed. When the app quits, the vertices
// copied at the last collision are put back.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/physics/ContactListeners.h"

namespace Vessik::Core {

class Deformable : public Engine::Component, public Engine::Physics::CollisionListener {
 public:
  void OnCollisionEntered(const Engine::Physics::Collision& collision) override;
  void OnQuitting() override;

  float radius = 1;        // own-space units
  float malleability = 1;
  float minImpulse = 2;    // N·s

 private:
  void Show(const std::vector<glm::vec3>& positions);

  std::vector<glm::vec3> copiedVertices;  // as they were when the last collision began
  std::vector<glm::vec3> dentedVertices;  // the last dent
};

}  // namespace Vessik::Core
