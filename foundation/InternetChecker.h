#pragma once
// The connectivity check of the shop and the purchase restore. It makes no
// network request: connectivity is always reported as available.
#include <functional>

#include "foundation/Singleton.h"
#include "platform/engine/Coroutine.h"

namespace Vessik::Core {

class InternetChecker : public Singleton<InternetChecker> {
 public:
  // Calls `action` (when given) with true at its first step, then ends.
  // `isWait` is not used.
  Engine::Coroutine CheckPings(std::function<void(bool)> action, bool isWait);
};

}  // namespace Vessik::Core
