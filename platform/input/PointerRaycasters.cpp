/*
 * Fetches the event system module as soon as the raycaster list is constructed.
 */
#include "platform/engine/Game.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerEvents.h"

namespace Vessik::Engine {

PointerRaycasters::PointerRaycasters(Game& game) { game.Module<EventSystem>(); }

}  // namespace Vessik::Engine
