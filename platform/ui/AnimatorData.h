#pragma once
// The authored states and transitions of an animator, as a data asset, so a
// scene builder can hand them to the animator it makes.
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/DataAsset.h"
#include "platform/ui/Animator.h"

namespace Vessik::Engine::Widgets {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AnimationCue, time, function)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AnimationState, name, length, loop, next, events)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AnimationTransition, trigger, from, to)

class AnimatorData : public DataAsset {
 public:
  void ReadFields(AssetFields& fields) override { fields("states", states)("transitions", transitions); }
  // Sets the animator's states and transitions to these.
  void ApplyTo(Animator& animator) const {
    animator.states = states;
    animator.transitions = transitions;
  }

  std::vector<AnimationState> states;
  std::vector<AnimationTransition> transitions;
};

}  // namespace Vessik::Engine::Widgets
