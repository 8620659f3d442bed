#pragma once
// Finds the 3D objects under the pointer for the event system: a ray from
// the camera on the same object through the pointer, against the colliders on
// the camera's culling mask and `pickMask`, from the near to the far clip
// plane. Needs a Camera on its object; a pointer outside the camera's
// viewport hits nothing.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/input/PointerEvents.h"
#include "platform/physics/RayHit.h"

namespace Vessik::Engine {

class BodyPicker : public Component, public PointerPicker {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  void Pick(const PointerEvent& eventData, std::vector<PointerHit>& hits) override;
  bool IsUI() const override { return false; }

  int pickMask = ~0;  // layers, within the camera's culling mask
  // Trigger volumes are zones, not things to touch.
  bool includeTriggers = false;
};

}  // namespace Vessik::Engine
