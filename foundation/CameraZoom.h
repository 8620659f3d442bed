#pragma once
// A developer's camera control, unless a touch is over the interface:
// - two touches pinch-zoom the main camera by (distance now − distance the
//   frame before) × 0.1, within [zoomOutMin, zoomOutMax]: its half height
//   when orthographic; ZoomPers does it on the vertical angle of a
//   perspective camera;
// - a held primary button pans it by twice the drag in world units (screen
//   points taken 10 units deep), x within [−3, 6] and z within [−12, 1].
#include <optional>

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

namespace Vessik::Core {

class CameraZoom : public Engine::Component {
 public:
  void OnFrame() override;

  void ZoomPers(float increment);

  float zoomOutMin = 5;
  float zoomOutMax = 10;

 private:
  void Zoom(float increment);
  void Pan();

  std::optional<glm::vec3> panStart;  // world point under the button when it went down
};

}  // namespace Vessik::Core
