/*
 * Fades one canvas group according to the menu page, with a single sequence that each new fade
 * replaces and destruction kills.
 */
#include "ui/BackGroundImageBlurController.h"

#include "platform/engine/Log.h"
#include "platform/tween/WidgetTweens.h"

namespace Vessik::UI {

namespace Tw = Engine::Tweens;

void BackGroundImageBlurController::OnDestroyed() { _sequence.Kill(); }

void BackGroundImageBlurController::SetAlpha(int pageIndex) {
  switch (pageIndex) {
    case 0:
    case 2: FadeTo(1); break;
    case 1: FadeTo(0); break;
    default: break;
  }
}

void BackGroundImageBlurController::FadeTo(float alpha) {
  if (!imageCanvasGroup) {
    Engine::Log::Warning("Background blur {} has no canvas group to fade", Name());
    return;
  }
  // Pages can change within `duration`; killing the unfinished fade keeps two tweens from pulling
  // the alpha different ways.
  _sequence.Kill();
  _sequence = Tw::Sequence::Create();
  _sequence.Append(Tw::FadeTo(*imageCanvasGroup, alpha, duration));
  _sequence.SetTimeBase(Engine::TimeBase::Real);
}

}  // namespace Vessik::UI
