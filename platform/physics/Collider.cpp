/*
 * Registers colliders with the physics world and answers where a shape lies and which body carries
 * it. WorldBounds reads the shape anew through GetShape and combines it with the current
 * transform, so nothing here is cached; Body searches the object hierarchy afresh in the same way.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/mat4x4.hpp>

#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace Vessik::Engine::Physics {

namespace {
Bounds BoundsOfPoints(const glm::mat4& toWorld, const std::vector<glm::vec3>& points) {
  // Without points the box has no size and sits at the object's origin, the matrix's translation
  // column.
  if (points.empty()) return {glm::vec3(toWorld[3]), glm::vec3(0.0f)};
  glm::vec3 first = glm::vec3(toWorld * glm::vec4(points.front(), 1.0f));
  Bounds bounds{first, glm::vec3(0.0f)};
  for (const glm::vec3& point : points) bounds.Grow(glm::vec3(toWorld * glm::vec4(point, 1.0f)));
  return bounds;
}

std::vector<glm::vec3> BoxCorners(glm::vec3 center, glm::vec3 size) {
  std::vector<glm::vec3> corners;
  glm::vec3 half = size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    // The three bits of i pick the signs: i = 5 gives +x, -y, +z.
    corners.push_back(center + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z));
  }
  return corners;
}
}  // namespace

void Collider::OnEnabled() { Game::Current().Module<PhysicsWorld>().Add(*this); }

void Collider::OnDisabled() {
  if (auto* world = Game::Current().FindModule<PhysicsWorld>()) world->Remove(*this);
}

Bounds Collider::WorldBounds() const {
  const Transform& t = transform();
  Shape shape = GetShape();
  glm::vec3 scale = glm::abs(t.WorldScale());
  switch (shape.kind) {
    case Kind::Box:
      return BoundsOfPoints(t.LocalToWorld(), BoxCorners(shape.center, shape.size));
    case Kind::ConvexMesh:
      return BoundsOfPoints(t.LocalToWorld(), shape.vertices ? *shape.vertices : std::vector<glm::vec3>{});
    case Kind::Sphere: {
      float radius = shape.radius * std::max({scale.x, scale.y, scale.z});
      return {t.PointToWorld(shape.center), glm::vec3(2 * radius)};
    }
    case Kind::Capsule: {
      int axis = std::clamp(shape.direction, 0, 2);
      float radius = shape.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      // The caps count in the height: with radius 0.5, height 2 and scale 1 the half segment is 1
      // - 0.5 = 0.5. With a scale of 3 across the axis the radius is 1.5, and the clamp to 0
      // leaves a sphere.
      float halfSegment = std::max(0.0f, shape.height * scale[axis] * 0.5f - radius);
      glm::vec3 localAxis(0.0f);
      localAxis[axis] = 1;
      glm::vec3 middle = t.PointToWorld(shape.center);
      glm::vec3 offset = t.Rotation() * localAxis * halfSegment;
      Bounds bounds = Bounds::FromMinMax(glm::min(middle - offset, middle + offset), glm::max(middle - offset, middle + offset));
      bounds.size += glm::vec3(2 * radius);
      return bounds;
    }
  }
  return {};
}

// A disabled or inactive body is passed over and the search goes on to the parent, so the collider
// may belong to a body further up.
RigidBody* Collider::Body() const {
  for (const SceneObject* at = &Owner(); at;) {
    for (const auto& component : at->Components()) {
      auto* body = dynamic_cast<RigidBody*>(component.get());
      if (body && body->IsEnabledAndActive()) return body;
    }
    Transform* parent = at->transform().Parent();
    at = parent ? &parent->Owner() : nullptr;
  }
  return nullptr;
}

}  // namespace Vessik::Engine::Physics
