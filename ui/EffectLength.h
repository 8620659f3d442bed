#pragma once
// How long a copy of an effect template lives: the longest duration among
// the particle effects of the template's direct children (0 without any).
#include "platform/engine/SceneObject.h"
#include "platform/ui/ParticleEffect.h"

namespace Vessik::UI {

inline float LongestParticleLength(const Engine::SceneObject* effectTemplate) {
  float longest = 0;
  if (!effectTemplate) return longest;
  for (auto* child : effectTemplate->transform().Children()) {
    for (auto* effect : child->Owner().GetAll<Engine::Widgets::ParticleEffect>()) longest = std::max(longest, effect->duration);
  }
  return longest;
}

}  // namespace Vessik::UI
