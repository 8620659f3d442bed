#pragma once
// The tween module's map. Make a tween with a shortcut (TransformTweens.h,
// WidgetTweens.h) or with To over a getter and setter; put tweens together
// with Sequence; stop them through their handle or by target with Kill.
// Every tween belongs to the running game's TweenRunner.
#include <functional>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/Color.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Vessik::Engine::Tweens {

namespace Detail {
// Registers a tween of `duration` seconds with the running game. `target`
// may be null.
Tween Launch(double duration, std::function<void(bool relative)> capture, std::function<void(float progress)> apply,
             const Object* target);

template <typename T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
inline Color Lerp(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}
template <typename T>
T Offset(const T& start, const T& by) {
  return start + by;
}
inline Color Offset(const Color& start, const Color& by) {
  return {start.r + by.r, start.g + by.g, start.b + by.b, start.a + by.a};
}
}  // namespace Detail

// Tweens a value through its getter and setter (float, glm vectors, Color).
// The start value is read when the tween starts.
template <typename T>
Tween Animate(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
         const Object* target = nullptr) {
  auto range = std::make_shared<std::pair<T, T>>(end, end);
  auto capture = [range, getter = std::move(getter), end](bool relative) {
    range->first = getter();
    range->second = relative ? Detail::Offset(range->first, end) : end;
  };
  auto apply = [range, setter = std::move(setter)](float t) { setter(Detail::Lerp(range->first, range->second, t)); };
  return Detail::Launch(duration, std::move(capture), std::move(apply), target);
}

// Kills every tween on `target` (nested ones too), completing them first when
// asked; returns how many.
int Kill(const Object& target, bool complete = false);

// Tweens of the running game that are alive and not nested in a sequence.
std::size_t AliveCount();

}  // namespace Vessik::Engine::Tweens
