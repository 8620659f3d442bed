/*
 * Builds a new tween sequence for each request and keeps it as a member, so a later request or the
 * component's destruction can stop it.
 */
#include "ui/HintButtonAnimationController.h"

#include "platform/engine/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace Vessik::UI::Animations {

namespace Tw = Engine::Tweens;

namespace {
constexpr float SwellScale = 1.1f;
constexpr float SwellSeconds = 0.3f;
constexpr float PauseSeconds = 0.5f;
}  // namespace

void HintButtonAnimationController::OnDestroyed() {
  _sequence.Kill();
}

void HintButtonAnimationController::HintButtonScaleAnimation() {
  if (!button) {
    Engine::Log::Warning("The hint button's pulse has no button to scale");
    return;
  }
  Engine::Transform& t = *button;
  auto swell = [&t](float scale) { return Tw::ScaleTo(t, glm::vec3(scale), SwellSeconds).WithEase(Tw::Ease::Linear); };
  // Stops a pulse still running, so that two sequences do not scale the button at once.
  _sequence.Kill();
  _sequence = Tw::Sequence::Create();
  // The steps run in turn, 0.3 + 0.3 + 0.5 + 0.3 + 0.3 = 1.7 s, and end at scale 1.
  _sequence.Append(swell(SwellScale)).Append(swell(1)).AppendInterval(PauseSeconds).Append(swell(SwellScale)).Append(swell(1));
}

}  // namespace Vessik::UI::Animations
