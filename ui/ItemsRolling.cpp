/*
 * Gives each listed object an endless linear turn when the component is enabled, drawing pace and
 * direction separately for each.
 */
#include "ui/ItemsRolling.h"

#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Vessik::UI {

void ItemsRolling::OnEnabled() {
  for (auto& item : items) {
    if (!item) continue;
    float duration = Engine::Random::Between(5, 8);
    float direction = Engine::Random::RangeInclusive(0, 1) == 1 ? 1.0f : -1.0f;
    Engine::Transform& at = item->transform();
    // A full 360 added to the starting angle ends where it began, so each loop restarts without a
    // visible jump.
    glm::vec3 end = Engine::Transform::QuatToEuler(at.Rotation()) + glm::vec3(0, direction * 360, 0);
    Engine::Tweens::LocalRotateTo(at, end, duration, Engine::Tweens::Turn::ThroughAngles)
        .WithLoops(-1, Engine::Tweens::LoopStyle::FromStart)
        .WithEase(Engine::Tweens::Ease::Linear);
  }
}

}  // namespace Vessik::UI
