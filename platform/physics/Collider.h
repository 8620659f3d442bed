#pragma once
// A collider gives its object a shape for contacts, triggers and ray casts.
// It belongs to the nearest enabled RigidBody on its object or above it (its
// attached rigid body) and moves with that body; without one it is static and
// follows its transform. A trigger collider makes no contacts: it reports
// overlaps to TriggerListener components (see ContactHandlers.h).
// Changes to the fields, the transform, the layer and the parent are picked
// up at the next physics step or query. Disabling, deactivating or destroying
// a collider takes it out of physics silently: no trigger exit is raised.
// Shapes follow the object's world scale (absolute values; radii by the
// largest of the other axes).
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace Vessik::Engine::Physics {

class RigidBody;

class Collider : public Component {
 public:
  enum class Kind { Box, Sphere, Capsule, ConvexMesh };

  // The shape in the collider's own space, before scale.
  struct Shape {
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};   // box: full size
    float radius = 0.5f;    // sphere, capsule
    float height = 2.0f;    // capsule, both caps included
    int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
    const std::vector<glm::vec3>* vertices = nullptr;  // convex mesh: its hull points
    long version = 0;       // convex mesh: grows whenever the points change
    bool operator==(const Shape&) const = default;
  };

  void OnEnabled() override;
  void OnDisabled() override;

  virtual Shape GetShape() const = 0;
  // The world-space box around the shape, whether or not the collider is enabled.
  Bounds WorldBounds() const;
  // The rigid body this collider moves with, or null (static).
  RigidBody* Body() const;

  bool isTrigger = false;  // overlaps only, reported to TriggerListener
};

}  // namespace Vessik::Engine::Physics
