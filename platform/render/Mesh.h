#pragma once
// A triangle mesh made by code, in its object's local space. Meshes are
// shared (one per toy kind, say): renderers hold them through a shared
// pointer and the window's renderer uploads each one once, on first draw,
// and frees its copy when the last holder lets go. Triangles may be wound
// either way; each is drawn from the side its normals face, so a closed
// mesh's hidden back costs nothing.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"

namespace Vessik::Engine::Render {

struct Mesh {
  std::vector<glm::vec3> positions;    // own space
  std::vector<glm::vec3> normals;      // unit length, one per position
  std::vector<Color> colors;           // one per position, or none: the material colour alone
  std::vector<std::uint32_t> indices;  // three per triangle

  std::size_t TriangleCount() const { return indices.size() / 3; }

  // The box around the positions; an empty box at the origin without any.
  Bounds LocalBounds() const;
  // Whether every array fits the position count and every index a position.
  bool IsWellFormed() const;
};

}  // namespace Vessik::Engine::Render
