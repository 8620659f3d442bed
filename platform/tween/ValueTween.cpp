/*
 * Renders a value from where a span ends, not from the path it took. The start values are captured
 * once and kept through rewinds, so a restart replays the same range.
 */
#include "platform/tween/ValueTween.h"

namespace Vessik::Engine::Tweens {

ValueTween::ValueTween(double duration, std::function<void(bool)> capture, std::function<void(float)> apply)
    : duration(duration > 0 ? duration : 0), capture(std::move(capture)), apply(std::move(apply)) {}

void ValueTween::RenderSpan(double from, double to, bool fresh, bool fireCallbacks) {
  if (!started) {
    started = true;
    if (capture) capture(relative);
  }
  touched = true;
  if (duration <= 0) {
    Apply(1);
    return;
  }
  bool forward = to >= from;
  int loop = ArrivalLoop(to, forward);
  // With loops of 1.5 seconds, a forward move to 3.0 arrives in loop 1 at local 1.5, giving
  // progress 1.
  Apply(Timeline(loop, to - loop * duration) / duration);
}

void ValueTween::RenderStart() {
  touched = false;
  position = 0;
  complete = false;
  if (started) Apply(0);
}

void ValueTween::Apply(double progress) {
  if (apply) apply(Evaluate(ease, static_cast<float>(progress)));
}

}  // namespace Vessik::Engine::Tweens
