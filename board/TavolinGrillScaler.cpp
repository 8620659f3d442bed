/*
 * Works out the main camera's view size in world units and writes it, times the authored
 * multipliers, into the object's local scale.
 */
#include "board/TavolinGrillScaler.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

namespace Vessik::Tavolin {

void TavolinGrillScaler::SetScaler() {
  float height = 1, width = 1;
  if (Engine::Camera* camera = Engine::Camera::Main()) {
    float distance = glm::distance(camera->transform().Position(), transform().Position());
    // In perspective, 60 degrees at distance 10 gives 2 × 10 × tan(30°), about 11.5.
    height = camera->orthographic ? 2 * camera->halfHeight : 2 * distance * std::tan(glm::radians(camera->verticalAngle) / 2);
    width = height * camera->Aspect();
  }
  transform().SetLocalScale({width * offsetx, height * offsety, 1});
}

}  // namespace Vessik::Tavolin
