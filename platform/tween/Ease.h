#pragma once
// Easing curves: each maps the linear progress t in [0, 1] to the eased
// progress, 0 at t = 0 and 1 at t = 1. OutBack overshoots past 1 on the way.
namespace Vessik::Engine::Tweens {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  OutBounce,
  OutBack,
};

float Evaluate(Ease ease, float t);

}  // namespace Vessik::Engine::Tweens
