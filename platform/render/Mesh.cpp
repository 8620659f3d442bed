/*
 * Computes a mesh's bounds and checks that its arrays fit together.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace Vessik::Engine::Render {

Bounds Mesh::LocalBounds() const {
  if (positions.empty()) return {};
  // Starting from a real vertex, not zero, keeps the origin out of the box.
  glm::vec3 low = positions.front(), high = positions.front();
  for (const auto& vertex : positions) {
    low = glm::min(low, vertex);
    high = glm::max(high, vertex);
  }
  return Bounds::FromMinMax(low, high);
}

bool Mesh::IsWellFormed() const {
  if (normals.size() != positions.size()) return false;
  if (!colors.empty() && colors.size() != positions.size()) return false;
  if (indices.size() % 3 != 0) return false;
  // Indices are unsigned, so the upper limit is enough.
  return std::all_of(indices.begin(), indices.end(), [&](std::uint32_t index) { return index < positions.size(); });
}

}  // namespace Vessik::Engine::Render
