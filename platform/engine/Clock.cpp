#include "platform/engine/Clock.h"

#include <chrono>

#include "platform/engine/Game.h"

namespace Vessik::Engine {

WallClock::WallClock(std::optional<DateTime> simulatedStart) : simulated(simulatedStart) {}

DateTime WallClock::UtcNow() const {
  DateTime base;
  if (simulated) {
    base = DateTime(simulated->Ticks(), DateTimeKind::Utc);
  } else {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    base = DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
  }
  return base.Add(offset);
}

void WallClock::SetUtcNow(DateTime utc) { offset = TimeSpan{offset.ticks + (utc - UtcNow()).ticks}; }

void WallClock::OnFrame(double unscaledSeconds) {
  if (simulated) simulated = simulated->AddSeconds(unscaledSeconds);
}

DateTime Clock::UtcNow() { return Game::Current().Wall().UtcNow(); }
DateTime Clock::Now() { return Game::Current().Wall().Now(); }

}  // namespace Vessik::Engine
