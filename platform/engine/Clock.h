#pragma once
// The wall clock every wall-clock timer reads. On the real device it follows
// the system clock; a simulated clock (headless runs and tests) starts at a
// fixed instant and moves with the real time of the frames, and both can be
// moved by hand, so a test can skip half an hour.
#include <optional>

#include "platform/engine/DateTime.h"

namespace Vessik::Engine {

class WallClock {
 public:
  // No start: the system clock. A start: a simulated clock from that UTC instant.
  explicit WallClock(std::optional<DateTime> simulatedStart = std::nullopt);

  DateTime NowUtc() const;
  DateTime Now() const { return NowUtc().ToLocalTime(); }

  void Advance(double seconds) { offset.ticks += TimeSpan::FromSeconds(seconds).ticks; }
  void SetNowUtc(DateTime utc);
  bool IsSimulated() const { return simulated.has_value(); }
  // Called by the frame loop with the real time of each frame.
  void OnFrame(double unscaledSeconds);

 private:
  std::optional<DateTime> simulated;
  TimeSpan offset;
};

// Static reads of the running game's wall clock.
struct Clock {
  static DateTime NowUtc();
  static DateTime Now();
};

}  // namespace Vessik::Engine
