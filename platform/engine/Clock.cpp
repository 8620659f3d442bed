/*
 * Gives the time as a base instant, simulated or from the system, plus an offset that manual
 * changes add to.
 */
#include "platform/engine/Clock.h"

#include <chrono>

#include "platform/engine/Game.h"

namespace Vessik::Engine {

WallClock::WallClock(std::optional<DateTime> simulatedStart) : simulated(simulatedStart) {}

DateTime WallClock::NowUtc() const {
  DateTime base;
  if (simulated) {
    base = DateTime(simulated->Ticks(), DateTimeKind::Utc);
  } else {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds, so one second is 10,000,000 ticks.
    auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    base = DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
  }
  return base.Add(offset);
}

// NowUtc already includes the offset, so only the difference is added: with 5 minutes set, a
// target 10 minutes ahead makes 15.
void WallClock::SetNowUtc(DateTime utc) { offset = TimeSpan{offset.ticks + (utc - NowUtc()).ticks}; }

void WallClock::OnFrame(double unscaledSeconds) {
  if (simulated) simulated = simulated->AddSeconds(unscaledSeconds);
}

DateTime Clock::NowUtc() { return Game::Current().Wall().NowUtc(); }
DateTime Clock::Now() { return Game::Current().Wall().Now(); }

}  // namespace Vessik::Engine
