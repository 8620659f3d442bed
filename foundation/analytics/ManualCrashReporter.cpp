/*
 * Both methods fail on purpose: abort ends the process without unwinding, while the throw unwinds
 * to whatever catches it.
 */
#include "foundation/analytics/ManualCrashReporter.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/engine/Log.h"

namespace Vessik::Analytics {

void ManualCrashReporter::ForceCrash() {
  Engine::Log::Error("This is a test crash, ignore.");
  std::abort();
}

void ManualCrashReporter::Exception() { throw std::runtime_error("Manual test exception"); }

}  // namespace Vessik::Analytics
