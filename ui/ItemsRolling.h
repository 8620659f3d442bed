#pragma once
// Decorations that turn about their upright axis without end, each at its
// own pace (5 to 8 s a turn) and in its own direction, on game time.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

class ItemsRolling : public Engine::Component {
 public:
  void OnEnabled() override;

  std::vector<Engine::ObjectRef<Engine::SceneObject>> items;
};

}  // namespace Vessik::UI
