#pragma once
// Overrides the size a layout group gives its object: a preferred size per
// axis (below 0: not set), a flexible share of the room left over (0: none),
// or no place in the layout at all.
#include "platform/engine/Component.h"

namespace Vessik::Engine::Widgets {

class LayoutElement : public Component {
 public:
  bool excluded = false;
  float preferredWidth = -1;   // canvas units
  float preferredHeight = -1;  // canvas units
  float growWidth = 0;     // share of the room left over
  float growHeight = 0;
};

}  // namespace Vessik::Engine::Widgets
