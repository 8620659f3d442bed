#pragma once
// The loading dots: from its start, forever, shows the dots one after
// another, each followed by `duration` seconds of game time, then hides them
// all and begins again.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::LoadingScene {

class LoadingTextDotController : public Engine::Component {
 public:
  void OnStart() override;

  std::vector<Engine::ObjectRef<Engine::SceneObject>> _objes;  // the dots, in order
  float duration = 0.3f;                                       // game seconds per dot

 private:
  Engine::Coroutine DotController();
};

}  // namespace Vessik::LoadingScene
