/*
 * Joins the current game's pointer pickers while enabled, and turns the colliders along one camera
 * ray into pointer hits, appended to the caller's list in the order the physics query gives them.
 */
#include "platform/input/BodyPicker.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Physics.h"

namespace Vessik::Engine {

void BodyPicker::OnEnabled() { Game::Current().Module<PointerPickers>().Add(*this); }

void BodyPicker::OnDisabled() {
  // The lookup may give null, and then there is no list to leave.
  if (auto* pickers = Game::Current().FindModule<PointerPickers>()) pickers->Remove(*this);
}

void BodyPicker::Pick(const PointerEvent& eventData, std::vector<PointerHit>& hits) {
  auto* camera = Owner().Get<Camera>();
  if (!camera || !camera->IsEnabledAndActive() || !camera->PixelViewport().Contains(eventData.position)) return;
  Ray ray = camera->RayThroughScreen(eventData.position);
  float reach = camera->farPlane - camera->nearPlane;
  // A layer has to be in both masks, so the default pickMask leaves the camera's mask unchanged.
  for (const auto& hit : Physics::CastRayAll(ray, reach, camera->layerMask & pickMask, includeTriggers)) {
    PointerHit result;
    result.object = hit.Owner();
    result.distance = hit.distance;
    result.worldPosition = hit.point;
    result.worldNormal = hit.normal;
    result.screenPosition = eventData.position;
    hits.push_back(result);
  }
}

}  // namespace Vessik::Engine
