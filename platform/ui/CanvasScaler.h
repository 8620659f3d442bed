#pragma once
// Scales a root canvas with the screen: the scale factor blends the width
// ratio and the height ratio to the reference resolution on a logarithmic
// scale, by the match factor (0 follows the width, 1 the height).
#include <glm/vec2.hpp>

#include "platform/engine/Component.h"

namespace Vessik::Engine::Widgets {

class CanvasScaler : public Component {
 public:
  float ScaleFactor(glm::vec2 screenSize) const;

  glm::vec2 referenceResolution{800, 600};  // canvas units
  float widthHeightBlend = 0;              // 0 to 1
};

}  // namespace Vessik::Engine::Widgets
