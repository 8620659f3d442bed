#pragma once
// The light of the 3D scene: parallel rays along its object's forward, of
// `color` times `intensity`, plus an ambient light everywhere. The first
// enabled one lights every camera's picture; with none, a light from above
// and behind the viewer does. Listed in Registry<DirectionalLight> while
// enabled.
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace Vessik::Engine::Render {

class DirectionalLight : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  Color color = Color::White();
  float intensity = 0.62f;  // with the ambient, a white face turned to the light stays short of pure white
  Color ambient{0.38f, 0.38f, 0.43f, 1.0f};
};

}  // namespace Vessik::Engine::Render
