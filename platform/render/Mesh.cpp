#include "platform/render/Mesh.h"

#include <algorithm>

namespace Vessik::Engine::Render {

Bounds Mesh::LocalBounds() const {
  if (vertices.empty()) return {};
  glm::vec3 low = vertices.front(), high = vertices.front();
  for (const auto& vertex : vertices) {
    low = glm::min(low, vertex);
    high = glm::max(high, vertex);
  }
  return Bounds::FromMinMax(low, high);
}

bool Mesh::IsWellFormed() const {
  if (normals.size() != vertices.size()) return false;
  if (!colors.empty() && colors.size() != vertices.size()) return false;
  if (indices.size() % 3 != 0) return false;
  return std::all_of(indices.begin(), indices.end(), [&](std::uint32_t index) { return index < vertices.size(); });
}

}  // namespace Vessik::Engine::Render
