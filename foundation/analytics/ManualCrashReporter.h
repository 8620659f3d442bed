#pragma once
// A debug aid for checking crash reporting: nothing in the game calls it.
#include "platform/engine/Component.h"

namespace Vessik::Analytics {

class ManualCrashReporter : public Engine::Component {
 public:
  // Logs "This is a test crash, ignore." as an error and ends the process
  // as a crash.
  [[noreturn]] void ForceCrash();
  // Throws a plain exception; the frame that ran it logs it and goes on.
  void Exception();
};

}  // namespace Vessik::Analytics
