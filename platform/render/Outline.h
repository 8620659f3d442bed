#pragma once
// Outlines every mesh renderer of its object and of the objects below it:
// a line of `color` around their joint silhouette and `fillColor` blended
// over them. On while enabled. The line has two passes, each switched on
// and off on its own: the front pass draws it where the outlined meshes
// are in view, the back pass where other meshes hide them. A pass's line
// is `lineWidth` × its `dilateShift` screen pixels wide. Plain state:
// headless runs keep and change it without drawing.
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace Vessik::Engine::Render {

class Outline : public Component {
 public:
  struct Pass {
    bool on = true;
    float dilateShift = 1;  // times lineWidth
  };

  Color color{0.9f, 0.7f, 0.0f, 1.0f};
  Color fillColor{0.9f, 0.7f, 0.0f, 0.25f};  // alpha 0: no fill
  float lineWidth = 4;                       // screen pixels
  Pass front;
  Pass back;
};

}  // namespace Vessik::Engine::Render
