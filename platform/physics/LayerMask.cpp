/*
 * Answers layer questions from the running game's CollisionLayers module and builds bit masks from
 * names.
 */
#include "platform/physics/LayerMask.h"

#include "platform/engine/Game.h"
#include "platform/physics/CollisionLayers.h"

namespace Vessik::Engine::Physics {

namespace {
CollisionLayers& Layers() { return Game::Current().Module<CollisionLayers>(); }
}  // namespace

int LayerMask::LayerNamed(std::string_view name) { return Layers().LayerNamed(name); }

const std::string& LayerMask::NameOfLayer(int layer) { return Layers().NameOfLayer(layer); }

int LayerMask::Of(std::initializer_list<std::string_view> layerNames) {
  unsigned mask = 0;
  for (std::string_view name : layerNames) {
    int layer = LayerNamed(name);
    if (layer < 0) {
      Log::Error("LayerMask.Of: no layer is named '{}'", name);
      continue;
    }
    // Layers 3 and 5 give 8 | 32 = 40; a name given twice changes nothing. Unsigned arithmetic
    // lets layer 31 take the top bit, which makes the returned int negative.
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace Vessik::Engine::Physics
