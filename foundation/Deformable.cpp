/*
 * Reshapes the object's mesh at a collision and can put the earlier vertices back.
 * OnCollisionEntered works out the new positions and passes them to Show, which swaps in a changed
 * mesh copy and updates the collider. OnQuitting sends the saved positions through the same Show.
 */
#include "foundation/Deformable.h"

#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

namespace Vessik::Core {

using Engine::Render::Mesh;
using Engine::Render::MeshRenderer;

namespace {
// Each vertex's normal: the sum of its triangles' normals, made unit length.
void RecomputeNormals(Mesh& mesh) {
  mesh.normals.assign(mesh.positions.size(), glm::vec3(0.0f));
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    auto a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    // The cross product is as long as twice the triangle's area, so larger triangles weigh more in
    // the shared normal.
    glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    mesh.normals[a] += face;
    mesh.normals[b] += face;
    mesh.normals[c] += face;
  }
  for (auto& normal : mesh.normals) {
    float length = glm::length(normal);
    // A vertex without a usable triangle has a zero sum, and dividing by it would give NaN.
    normal = length > 0 ? normal / length : glm::vec3(0, 1, 0);
  }
}
}  // namespace

void Deformable::OnCollisionEntered(const Engine::Physics::Collision& collision) {
  auto* renderer = Owner().Get<MeshRenderer>();
  if (!renderer || !renderer->mesh || collision.contacts.empty()) return;
  copiedVertices = renderer->mesh->positions;
  const auto& contact = collision.contacts.front();
  // Sizes differ before the first dent and when the mesh has changed its vertex count; the old
  // dent cannot serve as the base then.
  const auto& base = contact.impulse < minImpulse || dentedVertices.size() != copiedVertices.size() ? copiedVertices
                                                                                                     : dentedVertices;
  auto& own = transform();
  glm::vec3 point = own.PointToLocal(contact.point);
  glm::vec3 normal = own.DirectionToLocal(contact.normal);
  std::vector<glm::vec3> dented = base;
  for (auto& vertex : dented) {
    // With radius 1, a vertex 0.25 away has reach 0.75, so impulse 4 and malleability 1 move it by
    // 3. Beyond the radius the reach is 0 and the vertex stays.
    float reach = std::clamp(radius - glm::distance(vertex, point), 0.0f, radius);
    vertex += normal * (contact.impulse * reach * malleability);
  }
  dentedVertices = dented;
  Show(dented);
}

void Deformable::OnQuitting() {
  if (!copiedVertices.empty()) Show(copiedVertices);
}

void Deformable::Show(const std::vector<glm::vec3>& positions) {
  auto* renderer = Owner().Get<MeshRenderer>();
  // The indices belong to the current mesh, so positions of another count must not replace its
  // own.
  if (!renderer || !renderer->mesh || renderer->mesh->positions.size() != positions.size()) return;
  // Meshes are shared between objects: the dent goes into a copy of its own.
  auto mesh = std::make_shared<Mesh>(*renderer->mesh);
  mesh->positions = positions;
  RecomputeNormals(*mesh);
  renderer->mesh = mesh;
  if (auto* collider = Owner().Get<Engine::Physics::MeshCollider>()) collider->SetVertices(positions);
}

}  // namespace Vessik::Core
