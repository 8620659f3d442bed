/*
 * Turns a screen size into a canvas scale factor by blending the two size ratios as logarithms.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Vessik::Engine::Widgets {

float CanvasScaler::ScaleFactor(glm::vec2 screenSize) const {
  // Zero or negative sizes have no usable ratio or logarithm, so the scale stays 1.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1;
  float match = std::clamp(widthHeightBlend, 0.0f, 1.0f);
  float widthLog = std::log2(screenSize.x / referenceResolution.x);
  float heightLog = std::log2(screenSize.y / referenceResolution.y);
  // With reference 800 by 600, a 1600 by 600 screen gives logarithms 1 and 0; a blend of 0.5
  // yields 2 to the power 0.5, about 1.41.
  return std::exp2(widthLog + (heightLog - widthLog) * match);
}

}  // namespace Vessik::Engine::Widgets
