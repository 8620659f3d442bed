#pragma once
// Slides a background picture sideways with the main menu's page (Palomir):
// the shop page puts it `moveCount` to the right of its base, home at the
// base, the leaderboard `moveCount` to the left. Real time.
#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::UI {

class BackGroundImageMoveController : public Engine::Component {
 public:
  void OnStart() override;
  void OnDestroyed() override;

  void SetMove(int pageIndex);
  // Slides to `offset` canvas units from the base position.
  void MoveTo(float offset);

  Engine::ObjectRef<Engine::Widgets::RectTransform> imageCanvas;
  float duration = 0.5f;   // real seconds
  float moveCount = 100;   // canvas units
  glm::vec2 basePosition{0.0f};

 private:
  Engine::Tweens::Sequence _sequence;
};

}  // namespace Vessik::UI
