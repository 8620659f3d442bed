#pragma once
// A checker of the toy models, for a developer's run: when it starts it
// spawns one toy of every kind of the spawner's unbreakable toys at
// (1, 1, 1) (they join the live-toy registry, so the level can not be won),
// and 5 s later renames each kind's first live toy with "_test" and logs
// the toys whose mesh or collider has no mesh.
#include "board/ToyPool.h"
#include "board/ToySpawner.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Toys {

class ControlToysComponent : public Engine::Component {
 public:
  static constexpr float CheckDelay = 5;  // seconds of game time

  void OnStart() override;

  void ControlComponent(const ToySpawner::Kinds& kinds);
  Engine::Coroutine WaitAndControl(ToySpawner::Kinds kinds);

  Engine::ObjectRef<ToySpawner> _toySpawner;  // on its own object
  Engine::ObjectRef<ToyPool> _toyPool;        // on its own object
};

}  // namespace Vessik::Toys
