#pragma once
// An element that shows a sprite tinted by its colour. A sliced image
// stretches the sprite's centre and keeps its border insets (nine-slice); a
// fill method shows only `fillAmount` of the image, growing from its fill
// origin (sliced images fill too). Behaviour only: the renderer draws it.
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace Vessik::Engine::Widgets {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced };
  enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

  float fillAmount() const { return fill; }
  void SetFillAmount(float value);  // clamped to [0, 1]

  std::shared_ptr<const Sprite> sprite;  // none: a plain rectangle of the colour
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: the starting corner or edge
  bool fillClockwise = true;

 private:
  float fill = 1;
};

}  // namespace Vessik::Engine::Widgets
