#pragma once
// Two resumable per-frame tasks for board props; a component starts them
// with StartTask, and they stop with it.
// - ScaleOverTime: shrinks the object's local scale linearly to a third over
//   `time` seconds of game time; once done, or once the object is gone, its
//   parent is destroyed 12 s later.
// - SpinObject: turns the object about its backward axis for ever, at a
//   speed drawn anew every frame: [150, 200) degrees per second for an upper
//   blade, [80, 120) for a lower one.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Core {

class GameMechanicHelper : public Engine::Component {
 public:
  static constexpr float ParentLifetime = 12;  // seconds after the shrink

  static Engine::Coroutine ScaleOverTime(float time, Engine::ObjectRef<Engine::SceneObject> target);
  static Engine::Coroutine SpinObject(Engine::ObjectRef<Engine::SceneObject> target, bool isUpperBlad);
};

}  // namespace Vessik::Core
