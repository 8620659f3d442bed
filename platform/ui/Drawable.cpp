/*
 * Asks RectTransform for the element's rectangle on each call; nothing is cached here.
 */
#include "platform/ui/Drawable.h"

#include "platform/ui/RectTransform.h"

namespace Vessik::Engine::Widgets {

RectTransform* Drawable::Rectangle() const { return RectTransform::Of(*this); }

}  // namespace Vessik::Engine::Widgets
