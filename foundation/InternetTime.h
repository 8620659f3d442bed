#pragma once
// The time as a web server tells it: the Date header of its reply (the
// headers only), in local time. The answer comes in a later frame, while
// `owner` lives: no time when no server is set, the request fails or the
// header is missing or not a date.
#include <functional>
#include <optional>
#include <string_view>

#include "foundation/InternetTimeSettings.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Object.h"

namespace Vessik::Core {

struct InternetTime {
  using Answer = std::function<void(std::optional<Engine::DateTime>)>;

  static void GetCurrentTime(const InternetTimeSettings& settings, const Engine::Object& owner, Answer answer);
  // "Mon, 04 Jan 2027 11:52:50 GMT" as a UTC moment.
  static std::optional<Engine::DateTime> ParseDate(std::string_view header);
};

}  // namespace Vessik::Core
