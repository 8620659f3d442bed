#pragma once
// Base of the drawn interface elements (images and texts): a colour and
// whether the element takes pointer hits. Within a canvas, elements are
// drawn in hierarchy order (a parent before its children, earlier siblings
// first), so later ones lie on top. The colour's alpha is for drawing only:
// a transparent element is still hit.
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace Vessik::Engine::Widgets {

class RectTransform;

class Drawable : public Component {
 public:
  RectTransform* Rectangle() const;

  Color color = Color::White();
  bool takesPointer = true;  // takes pointer hits
};

}  // namespace Vessik::Engine::Widgets
