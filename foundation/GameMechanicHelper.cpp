/*
 * Runs two frame-by-frame animations as coroutines. Both test their target again after each wait,
 * since the object may be destroyed between frames.
 */
#include "foundation/GameMechanicHelper.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Vessik::Core {

using Engine::Time;

Engine::Coroutine GameMechanicHelper::ScaleOverTime(float time, Engine::ObjectRef<Engine::SceneObject> target) {
  // The parent is taken now: once the object is gone it can no longer be asked.
  Engine::ObjectRef<Engine::SceneObject> parent;
  glm::vec3 from{1};
  if (target) {
    if (auto* above = target->transform().Parent()) parent = &above->Owner();
    from = target->transform().LocalScale();
  }
  float elapsed = 0;
  while (target && elapsed < time) {
    elapsed += Time::Delta();
    // Capped at 1 so that a long last frame cannot shrink past a third. Halfway, a scale of 3 is
    // at 2.
    float progress = time > 0 ? std::min(elapsed / time, 1.0f) : 1.0f;
    target->transform().SetLocalScale(from + (from / 3.0f - from) * progress);
    co_await Engine::NextFrame{};
  }
  // With no time to run, the loop is never entered, so the final scale is set here.
  if (target && time <= 0) target->transform().SetLocalScale(from / 3.0f);
  if (parent) Engine::Destroy(*parent, ParentLifetime);
}

Engine::Coroutine GameMechanicHelper::SpinObject(Engine::ObjectRef<Engine::SceneObject> target, bool isUpperBlad) {
  while (target) {
    float speed = isUpperBlad ? Engine::Random::Between(150, 200) : Engine::Random::Between(80, 120);
    auto& transform = target->transform();
    // Scaling by the frame time makes it degrees per second: 0.02 s at 100 turns 2 degrees.
    glm::quat turn = glm::angleAxis(glm::radians(Time::Delta() * speed), glm::vec3(0, 0, -1));
    transform.SetLocalRotation(transform.LocalRotation() * turn);
    co_await Engine::NextFrame{};
  }
}

}  // namespace Vessik::Core
