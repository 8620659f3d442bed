/*
 * Shifts its object's local position up once, further on a smaller screen ratio.
 */
#include "board/BottomUIPositionController.h"

#include "board/TavolinScaler.h"
#include "platform/engine/Transform.h"

namespace Vessik::Tavolin {

void BottomUIPositionController::OnStart() {
  // At a ratio of 16/9 the default rise is 140 + 100 = 240.
  float rise = tavolinAreaHeight + tavolinAreaPadding / (TavolinScaler::ScreenRatio() / (16.0f / 9.0f));
  Engine::Log::Info("calculated height = {}", rise);
  glm::vec3 at = transform().LocalPosition();
  transform().SetLocalPosition({at.x, at.y + rise, at.z});
}

}  // namespace Vessik::Tavolin
