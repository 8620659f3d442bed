#pragma once
// Runs game code so that an exception escaping it is logged as an error and
// the frame goes on.
#include <exception>
#include <string_view>

#include "platform/engine/Log.h"

namespace Vessik::Engine {

template <typename F>
void Guarded(std::string_view where, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("Exception in {}: {}", where, e.what());
  } catch (...) {
    Log::Error("Unknown exception in {}", where);
  }
}

}  // namespace Vessik::Engine
