/*
 * Keeps the fill amount in range: 1.5 is stored as 1, -0.2 as 0.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace Vessik::Engine::Widgets {

void Image::SetFillAmount(float value) { fill = std::clamp(value, 0.0f, 1.0f); }

}  // namespace Vessik::Engine::Widgets
