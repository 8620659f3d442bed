/*
 * Enlarges the main camera's view once at wake, first for the canvas scale, then for the height
 * outside the safe area.
 */
#include "board/SafeAreaCameraAdapter.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"

namespace Vessik::Toys {

void SafeAreaCameraAdapter::OnWake() {
  _camera = Engine::Camera::Main();
  _canvas = Owner().Get<Engine::Widgets::Canvas>();
  if (!_camera) {
    Engine::Log::Warning("No main camera: the camera is not fitted to the screen");
    return;
  }
  float size = _camera->halfHeight;
  float factor = _canvas ? _canvas->ScaleFactor() : 1.0f;
  // Linear up to maxOrthographicSize at maxScaleFactor: from size 5, with limits 7 and 3, a factor
  // of 2 gives 6.
  if (factor > 1) size += (maxOrthographicSize - size) * (factor - 1) / (maxScaleFactor - 1);
  float height = static_cast<float>(Engine::Screen::Height());
  float outside = height - Engine::Screen::SafeArea().height;
  if (outside > 0) size *= 1 + outside / height;
  _camera->halfHeight = size;
}

}  // namespace Vessik::Toys
