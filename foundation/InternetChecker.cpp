/*
 * Answers at once through the callback; an empty one is skipped.
 */
#include "foundation/InternetChecker.h"

namespace Vessik::Core {

Engine::Coroutine InternetChecker::CheckPings(std::function<void(bool)> action, bool) {
  if (action) action(true);
  co_return;
}

}  // namespace Vessik::Core
