#pragma once
// Settings for an object and everything under it: an alpha multiplied into
// the drawing of its elements, whether its buttons and fields react, and
// whether its elements take pointer hits at all.
#include "platform/engine/Component.h"

namespace Vessik::Engine {
class SceneObject;
}

namespace Vessik::Engine::Widgets {

class CanvasGroup : public Component {
 public:
  // False when an enabled group on `object` or above it is not interactable.
  static bool AllowsInteraction(const SceneObject& object);

  float alpha = 1;             // 0 to 1, drawing only
  bool interactable = true;
  bool takesPointer = true;  // false: nothing under it is hit
};

}  // namespace Vessik::Engine::Widgets
