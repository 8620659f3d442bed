/*
 * Fetches the router module, so creating this list also brings up pointer event handling.
 */
#include "platform/engine/Game.h"
#include "platform/input/PointerRouter.h"
#include "platform/input/PointerEvents.h"

namespace Vessik::Engine {

PointerPickers::PointerPickers(Game& game) { game.Module<PointerRouter>(); }

}  // namespace Vessik::Engine
