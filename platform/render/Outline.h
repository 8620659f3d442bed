#pragma once
// Outlines every mesh renderer of its object and of the objects below it:
// a line of `color`, `lineWidth` screen pixels wide, around their joint
// silhouette, and `fillColor` blended over them. On while enabled. Plain
// state: headless runs keep and change it without drawing.
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace Vessik::Engine::Render {

class Outline : public Component {
 public:
  Color color{0.9f, 0.7f, 0.0f, 1.0f};
  Color fillColor{0.9f, 0.7f, 0.0f, 0.25f};  // alpha 0: no fill
  float lineWidth = 4;                       // screen pixels
};

}  // namespace Vessik::Engine::Render
