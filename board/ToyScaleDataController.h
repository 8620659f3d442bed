#pragma once
// The single holder of the toy scales, as uniform vectors. Final toy scales
// multiply these by the toy's own ToyPicker::scaleValue. Without an asset
// both scales are 1.
#include <glm/vec3.hpp>

#include "board/ToyScaleData.h"
#include "foundation/Singleton.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Toys {

class ToyScaleDataController : public Core::Singleton<ToyScaleDataController> {
 public:
  glm::vec3 DefaultToyScale() const { return glm::vec3(toyScaleData ? toyScaleData->DefaultToyScale() : 1.0f); }
  glm::vec3 DefautlToyScaleInSlot() const {
    return glm::vec3(toyScaleData ? toyScaleData->DefaultToyScaleInSlot() : 1.0f);
  }

  Engine::ObjectRef<ToyScaleData> toyScaleData;  // authored
};

}  // namespace Vessik::Toys
