/*
 * Builds a new sequence on each call, so the current contents of objs and rotateDuration apply;
 * null entries are skipped.
 */
#include "level/TestRotationResetManager.h"

#include "platform/tween/TransformTweens.h"

namespace Vessik::Levels {

void TestRotationResetManager::RotateObject() {
  _sequence = Engine::Tweens::Sequence::Create();
  for (auto& object : objs) {
    if (object) _sequence.Join(Engine::Tweens::RotateTo(object->transform(), glm::vec3(0.0f), rotateDuration));
  }
  _sequence.OwnedBy(*this);
  _sequence.Play();
}

}  // namespace Vessik::Levels
