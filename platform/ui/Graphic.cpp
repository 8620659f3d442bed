/*
 * Asks RectTransform afresh on each call which rectangle belongs to the graphic.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace Vessik::Engine::Widgets {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(*this); }

}  // namespace Vessik::Engine::Widgets
