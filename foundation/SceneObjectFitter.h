#pragma once
// Stretches an object to the main camera's view, for a plane that must fill
// the screen whatever its shape. Without a main camera nothing changes.
#include "platform/engine/Transform.h"

namespace Vessik::Core {

class SceneObjectFitter {
 public:
  // x and y scale: the view's world width; z scale 0.
  static void FitToCenterOfScreen(Engine::Transform& transform);
  // x scale: the view's world width, y scale: its world height; z scale 0.
  static void FitToFullScreen(Engine::Transform& transform);
};

}  // namespace Vessik::Core
