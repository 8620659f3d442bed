#pragma once
// An element that shows a sprite tinted by its colour. A nine-slice image
// stretches the sprite's centre and keeps its border insets; a fill shows
// only `FillAmount` of the image, growing from its start edge (nine-slice
// images fill too). Behaviour only: the renderer draws it.
#include <memory>

#include "platform/ui/Drawable.h"
#include "platform/ui/Sprite.h"

namespace Vessik::Engine::Widgets {

class Image : public Drawable {
 public:
  enum class Fill { Whole, Horizontal, Vertical, Radial };

  float FillAmount() const { return fill; }
  void SetFillAmount(float value);  // clamped to [0, 1]

  std::shared_ptr<const Sprite> sprite;  // none: a plain rectangle of the colour
  bool nineSlice = false;
  Fill fillStyle = Fill::Whole;
  bool fillFromEnd = false;  // horizontal: from the right; vertical: from the top; radial: anticlockwise from the top

 private:
  float fill = 1;
};

}  // namespace Vessik::Engine::Widgets
