/*
 * Copies meshes into OpenGL buffers on first request and hands out the same copy afterwards. Get
 * looks a mesh up by its address and calls Upload on a miss, while the weak pointer in each entry
 * tells whether that mesh still lives. The entries own their OpenGL names, so uploading and
 * freeing, the destructor included, need the context to be current.
 */
#include "platform/render/MeshUploads.h"

#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>

#include "platform/engine/Log.h"
#include "platform/render/VertexLayout.h"

namespace Vessik::Engine::Render {

namespace {
struct Vertex {
  float position[3];
  float normal[3];
  float color[4];
};

// The mesh's triangles, each wound so that its edges' cross product points
// the way its normals do, so the back faces of a closed mesh can be left out.
std::vector<std::uint32_t> FacingTheirNormals(const Mesh& mesh) {
  // Works on a copy, as the mesh is const and shared. Positions and normals are read unchecked, so
  // Upload tests IsWellFormed before calling this.
  std::vector<std::uint32_t> indices = mesh.indices;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const glm::vec3 &a = mesh.positions[indices[i]], &b = mesh.positions[indices[i + 1]], &c = mesh.positions[indices[i + 2]];
    glm::vec3 normals = mesh.normals[indices[i]] + mesh.normals[indices[i + 1]] + mesh.normals[indices[i + 2]];
    // With a (0,0,0), b (1,0,0) and c (0,1,0) the cross product is (0,0,1); if all three normals
    // are (0,0,-1) the dot product is -3, and b and c change places. At zero the order stays.
    if (glm::dot(glm::cross(b - a, c - a), normals) < 0) std::swap(indices[i + 1], indices[i + 2]);
  }
  return indices;
}
}  // namespace

MeshUploads::~MeshUploads() {
  for (auto& [mesh, uploaded] : uploads) Free(uploaded);
}

const MeshUploads::Uploaded& MeshUploads::Get(const std::shared_ptr<const Mesh>& mesh) {
  auto it = uploads.find(mesh.get());
  // A freed mesh's address may come back for a new one.
  if (it != uploads.end() && it->second.source.lock() != mesh) {
    Free(it->second);
    uploads.erase(it);
    it = uploads.end();
  }
  if (it == uploads.end()) it = uploads.emplace(mesh.get(), Upload(mesh)).first;
  // Map entries do not move, so the reference outlasts the adding of other meshes, until this
  // entry is erased.
  return it->second;
}

MeshUploads::Uploaded MeshUploads::Upload(const std::shared_ptr<const Mesh>& mesh) const {
  Uploaded uploaded;
  // Held weakly, so the copy in video memory does not keep the mesh alive.
  uploaded.source = mesh;
  if (!mesh->IsWellFormed() || mesh->indices.empty()) {
    Log::Error("A mesh of {} vertices and {} indices is malformed (normals, colours or indices do not fit); it is not drawn",
               mesh->positions.size(), mesh->indices.size());
    // Get stores this result too, with indexCount 0, so the error is not logged again at the next
    // request.
    return uploaded;
  }
  uploaded.bounds = mesh->LocalBounds();
  std::vector<Vertex> vertices(mesh->positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const auto& p = mesh->positions[i];
    const auto& n = mesh->normals[i];
    Color c = mesh->colors.empty() ? Color::White() : mesh->colors[i];
    vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}};
  }
  glGenVertexArrays(1, &uploaded.vertexArray);
  glGenBuffers(1, &uploaded.vertexBuffer);
  glGenBuffers(1, &uploaded.indexBuffer);
  glBindVertexArray(uploaded.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, uploaded.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
  std::vector<std::uint32_t> indices = FacingTheirNormals(*mesh);
  // The vertex array records the index buffer bound while it is bound itself, so this has to come
  // after glBindVertexArray and before the unbinding.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uploaded.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  SetVertexLayout(sizeof(Vertex), {{3, offsetof(Vertex, position)}, {3, offsetof(Vertex, normal)}, {4, offsetof(Vertex, color)}});
  glBindVertexArray(0);
  uploaded.indexCount = static_cast<int>(mesh->indices.size());
  return uploaded;
}

void MeshUploads::Free(Uploaded& uploaded) {
  if (uploaded.vertexArray) glDeleteVertexArrays(1, &uploaded.vertexArray);
  if (uploaded.vertexBuffer) glDeleteBuffers(1, &uploaded.vertexBuffer);
  if (uploaded.indexBuffer) glDeleteBuffers(1, &uploaded.indexBuffer);
  // Clearing the names makes a second call harmless.
  uploaded = {};
}

void MeshUploads::FreeUnused() {
  for (auto it = uploads.begin(); it != uploads.end();) {
    if (it->second.source.expired()) {
      Free(it->second);
      it = uploads.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Vessik::Engine::Render
