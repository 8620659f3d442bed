#pragma once
// Finds the 3D objects under the pointer for the event system: a ray from
// the camera on the same object through the pointer, against the colliders on
// the camera's culling mask and `eventMask`, from the near to the far clip
// plane. Needs a Camera on its object; a pointer outside the camera's
// viewport hits nothing.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/input/PointerEvents.h"
#include "platform/physics/RaycastHit.h"

namespace Vessik::Engine {

class PhysicsRaycaster : public Component, public PointerRaycaster {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& hits) override;
  bool IsUI() const override { return false; }

  int eventMask = ~0;  // layers, within the camera's culling mask
  // Trigger volumes are zones, not things to touch.
  Physics::QueryTriggerInteraction triggers = Physics::QueryTriggerInteraction::Ignore;
};

}  // namespace Vessik::Engine
