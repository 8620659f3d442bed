#pragma once
// Clips the elements under its object to its rectangle: outside it they are
// neither drawn nor hit. The viewport of a scroll view carries one.
#include "platform/engine/Component.h"

namespace Vessik::Engine::Widgets {

class RectMask : public Component {};

}  // namespace Vessik::Engine::Widgets
