/*
 * Joins the pointer raycasters while enabled and, when asked, casts a ray from the camera on its
 * own object through the pointer, appending one result per hit.
 */
#include "platform/input/PhysicsRaycaster.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Physics.h"

namespace Vessik::Engine {

void PhysicsRaycaster::OnEnable() { Game::Current().Module<PointerRaycasters>().Add(*this); }

void PhysicsRaycaster::OnDisable() {
  // The lookup can give null, in which case there is no list to leave.
  if (auto* raycasters = Game::Current().FindModule<PointerRaycasters>()) raycasters->Remove(*this);
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& hits) {
  auto* camera = gameObject().GetComponent<Camera>();
  if (!camera || !camera->isActiveAndEnabled() || !camera->pixelRect().Contains(eventData.position)) return;
  Ray ray = camera->ScreenPointToRay(eventData.position);
  // The ray covers only the span between the clip planes: near 0.5 and far 100 give a reach of
  // 99.5.
  float reach = camera->farClipPlane - camera->nearClipPlane;
  for (const auto& hit : Physics::RaycastAll(ray, reach, camera->cullingMask & eventMask, triggers)) {
    RaycastResult result;
    result.gameObject = hit.gameObject();
    result.distance = hit.distance;
    result.worldPosition = hit.point;
    result.worldNormal = hit.normal;
    result.screenPosition = eventData.position;
    hits.push_back(result);
  }
}

}  // namespace Vessik::Engine
