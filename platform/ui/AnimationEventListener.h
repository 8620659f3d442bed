#pragma once
// Hears the timed events of the animator on its own object, by handler name.
#include <string_view>

namespace Vessik::Engine::Widgets {

struct AnimationEventListener {
  virtual ~AnimationEventListener() = default;
  // True when this component has a handler named `function` (and ran it).
  virtual bool OnAnimationEvent(std::string_view function) = 0;
};

}  // namespace Vessik::Engine::Widgets
