#pragma once
// The one guard around game code that the engine runs (hooks, event
// handlers, delayed calls, coroutines, tween callbacks, contact and pointer
// handlers): an exception escaping it is logged as an error naming where it
// was, and the caller goes on.
#include <concepts>
#include <exception>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"

namespace Vessik::Engine {

// `where` is a text, or a callable giving one (built only when the call throws).
// Returns false when the call threw.
template <typename Where, typename F>
bool Guarded(const Where& where, F&& call) {
  auto describe = [&]() -> std::string {
    if constexpr (std::invocable<const Where&>) {
      return std::string(where());
    } else {
      return std::string(std::string_view(where));
    }
  };
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    Log::Error("Exception in {}: {}", describe(), e.what());
  } catch (...) {
    Log::Error("Unknown exception in {}", describe());
  }
  return false;
}

}  // namespace Vessik::Engine
