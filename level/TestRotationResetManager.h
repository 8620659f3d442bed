#pragma once
// Turns sample objects back to no rotation: RotateObject joins one turn per
// object, lasting rotateDuration, into one sequence and plays it.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Sequence.h"

namespace Vessik::Levels {

class TestRotationResetManager : public Engine::Component {
 public:
  void RotateObject();

  std::vector<Engine::ObjectRef<Engine::SceneObject>> objs;
  float rotateDuration = 0.5f;  // seconds of game time

 private:
  Engine::Tweens::Sequence _sequence;
};

}  // namespace Vessik::Levels
