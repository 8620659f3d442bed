#pragma once
// One animated value. `capture` takes the start values (once, when the tween
// first renders, after its delay) and is told whether the end value is
// relative to them; `apply` writes the value at an eased progress, 0 at the
// start and 1 at the end (beyond both for overshooting eases).
#include <functional>

#include "platform/tween/TweenNode.h"

namespace Vessik::Engine::Tweens {

class ValueTween : public TweenNode {
 public:
  ValueTween(double duration, std::function<void(bool relative)> capture, std::function<void(float progress)> apply);

  double Duration() const override { return duration; }
  void RenderSpan(double from, double to, bool fresh, bool fireCallbacks) override;
  void RenderStart() override;

  bool relative = false;  // the end value is an offset from the start value

 private:
  void Apply(double progress);

  double duration;
  std::function<void(bool)> capture;
  std::function<void(float)> apply;
};

}  // namespace Vessik::Engine::Tweens
