#pragma once
// A flat picture in the 3D world: a sprite drawing, tinted by `color`,
// drawn as a square of `size` world units in its object's local x–y plane,
// its front towards the object's forward (+z), so Transform::Face turns it
// to a point. Drawn after the lit meshes by every enabled camera whose
// layer mask holds its object's layer. Listed in Registry<WorldSprite> while enabled.
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace Vessik::Engine::Render {

class WorldSprite : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  std::string sprite;             // a drawing of the sprite table; none or unknown: nothing is drawn
  Color color = Color::White();   // tint: times the drawing's colours
  float size = 1;                 // world units across, before the object's scale
};

}  // namespace Vessik::Engine::Render
