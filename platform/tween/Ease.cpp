/*
 * Computes the easing curves as closed formulas in t, with no state between calls. Evaluate picks
 * the formula and does not clamp t, so callers keep it in [0, 1].
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Vessik::Engine::Tweens {

namespace {
constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas of the same steepness, each shifted to its own low point. Since n is d squared,
// the first reaches 1 at t = 1/d, where the next takes over. At t = 0.5 the second applies: t
// becomes about -0.045 and the result is about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// With u = -1 at the start the terms cancel to 0; at t = 0.5 the result is already about 1.088.
float OutBack(float t) {
  constexpr float overshoot = 1.70158f;
  float u = t - 1.0f;
  return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
}

// In-out form of a power curve: the in curve on the first half, mirrored on the second.
float InOutPower(float t, int power) {
  // The factor makes each half meet at 0.5. For power 3, t = 0.25 gives 4 * 0.015625 = 0.0625 and
  // t = 0.75 gives 0.9375.
  if (t < 0.5f) return std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power));
  return 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(power)) / 2.0f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine: return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutBack: return OutBack(t);
  }
  return t;
}

}  // namespace Vessik::Engine::Tweens
