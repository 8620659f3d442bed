#pragma once
// Widens the main (orthographic) camera's view when it wakes: towards
// maxOrthographicSize as the canvas scale factor grows past 1 (reaching it
// at maxScaleFactor, unclamped beyond), then by the part of the screen
// height outside the safe area. Sits on an interface canvas's object.
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Canvas.h"

namespace Vessik::Toys {

class SafeAreaCameraAdapter : public Engine::Component {
 public:
  void OnWake() override;

  float maxOrthographicSize = 8.4f;  // half the view height, world units
  float maxScaleFactor = 1.3f;

 private:
  Engine::ObjectRef<Engine::Camera> _camera;
  Engine::ObjectRef<Engine::Widgets::Canvas> _canvas;
};

}  // namespace Vessik::Toys
