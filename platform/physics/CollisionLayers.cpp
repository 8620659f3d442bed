/*
 * Keeps the layer names and a symmetric table of colliding pairs, one 32-bit mask per layer. Edits
 * of the table raise the version, by which a reader can tell that it changed.
 */
#include "platform/physics/CollisionLayers.h"

#include "platform/engine/Log.h"

namespace Vessik::Engine::Physics {

namespace {
const std::string NoName;
}  // namespace

CollisionLayers::CollisionLayers() {
  SetNames({"Default"});
  CollideAll();
}

int CollisionLayers::LayerNamed(std::string_view name) const {
  // Unnamed layers hold an empty string, so without this check an empty name would find the first
  // of them.
  if (name.empty()) return -1;
  for (int layer = 0; layer < Count; ++layer) {
    if (names[layer] == name) return layer;
  }
  return -1;
}

const std::string& CollisionLayers::NameOfLayer(int layer) const { return Valid(layer) ? names[layer] : NoName; }

bool CollisionLayers::Collide(int a, int b) const {
  if (!Valid(a) || !Valid(b)) return false;
  return (masks[a] >> b) & 1u;
}

std::uint32_t CollisionLayers::CollisionMask(int layer) const { return Valid(layer) ? masks[layer] : 0; }

void CollisionLayers::IgnoreCollision(int a, int b, bool ignore) {
  if (!Valid(a) || !Valid(b)) {
    Log::Error("SetLayerPairIgnored: layers must lie in 0 to 31 (got {} and {})", a, b);
    return;
  }
  if (ignore) {
    // Both rows change so that the table stays symmetric: for 3 and 5, bit 5 leaves masks[3] and
    // bit 3 leaves masks[5].
    masks[a] &= ~(1u << b);
    masks[b] &= ~(1u << a);
  } else {
    masks[a] |= 1u << b;
    masks[b] |= 1u << a;
  }
  ++version;
}

void CollisionLayers::SetNames(const std::vector<std::string>& layerNames) {
  if (layerNames.size() > Count) {
    Log::Error("{} layer names given; only the first {} are used", layerNames.size(), Count);
  }
  for (int layer = 0; layer < Count; ++layer) {
    // Layers past the end of the list lose their former names.
    names[layer] = layer < static_cast<int>(layerNames.size()) ? layerNames[layer] : std::string();
  }
}

void CollisionLayers::CollideAll() {
  masks.fill(~0u);
  ++version;
}

}  // namespace Vessik::Engine::Physics
