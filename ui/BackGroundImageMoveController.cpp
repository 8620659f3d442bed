/*
 * Turns a page index into a sideways target and slides the picture there, with one sequence that
 * each new slide replaces.
 */
#include "ui/BackGroundImageMoveController.h"

#include "platform/engine/Log.h"
#include "platform/tween/WidgetTweens.h"

namespace Vessik::UI {

namespace Tw = Engine::Tweens;

void BackGroundImageMoveController::OnStart() { basePosition = glm::vec2(0.0f); }

void BackGroundImageMoveController::OnDestroyed() { _sequence.Kill(); }

void BackGroundImageMoveController::SetMove(int pageIndex) {
  switch (pageIndex) {
    case 0: MoveTo(moveCount); break;
    case 1: MoveTo(0); break;
    case 2: MoveTo(-moveCount); break;
    default: break;
  }
}

void BackGroundImageMoveController::MoveTo(float offset) {
  if (!imageCanvas) {
    Engine::Log::Warning("Background mover {} has no picture to move", Name());
    return;
  }
  _sequence.Kill();
  _sequence = Tw::Sequence::Create();
  // The target counts from the base, not from where the picture is now: a slide home interrupted
  // at 40 and asked for again still ends at 0.
  _sequence.Append(Tw::AnchoredPositionTo(*imageCanvas, {basePosition.x + offset, basePosition.y}, duration));
  _sequence.SetTimeBase(Engine::TimeBase::Real);
}

}  // namespace Vessik::UI
