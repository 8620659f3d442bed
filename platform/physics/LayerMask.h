#pragma once
// Layer names and masks of the running game (see CollisionLayers).
#include <initializer_list>
#include <string>
#include <string_view>

namespace Vessik::Engine::Physics {

struct LayerMask {
  // -1 when no layer has the name.
  static int LayerNamed(std::string_view name);
  static const std::string& NameOfLayer(int layer);
  // The mask of the named layers; an unknown name adds nothing and is logged.
  static int Of(std::initializer_list<std::string_view> layerNames);
};

}  // namespace Vessik::Engine::Physics
