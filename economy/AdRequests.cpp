/*
 * Finds the request counters through the running game's module lookup.
 */
#include "economy/AdRequests.h"

#include "platform/engine/Game.h"

namespace Vessik::Ads {

AdRequests& AdRequests::Current() { return Engine::Game::Current().Module<AdRequests>(); }

}  // namespace Vessik::Ads
