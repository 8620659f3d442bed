#include "platform/physics/LayerMask.h"

#include "platform/engine/Game.h"
#include "platform/physics/CollisionLayers.h"

namespace Vessik::Engine::Physics {

namespace {
CollisionLayers& Layers() { return Game::Current().Module<CollisionLayers>(); }
}  // namespace

int LayerMask::NameToLayer(std::string_view name) { return Layers().NameToLayer(name); }

const std::string& LayerMask::LayerToName(int layer) { return Layers().LayerToName(layer); }

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  unsigned mask = 0;
  for (std::string_view name : layerNames) {
    int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Error("LayerMask.GetMask: no layer is named '{}'", name);
      continue;
    }
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace Vessik::Engine::Physics
