/*
 * Converts tick counts to calendar fields and back, and moves them between UTC and local time.
 * Calendar work goes through std::chrono day counts, which start at 1970, so the helpers shift by
 * the days between year 1 and that epoch. Shifts by a delta or a zone offset pass through
 * SaturatingAdd and then ClampTicks, so they stop at a bound instead of wrapping.
 */
#include "platform/engine/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace Vessik::Engine {

namespace {
constexpr std::int64_t TicksPerDay = 86'400 * TimeSpan::TicksPerSecond;

// Overflow needs both operands to have the same sign, so the sign of b tells which end was passed.
// The low end gives 0 because ClampTicks would raise any negative sum to that anyway.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
  return sum;
}

std::int64_t ClampTicks(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); }

// Days since 0001-01-01 of a civil date, through the Unix-epoch day count.
std::int64_t DaysFromCivil(int year, int month, int day) {
  using namespace std::chrono;
  // A day past the end of its month rolls over, so 31 April becomes 1 May; the month itself must
  // be 1 to 12.
  sys_days days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                std::chrono::day{static_cast<unsigned>(day)}};
  return days.time_since_epoch().count() + DateTime::UnixEpochTicks / TicksPerDay;
}

std::chrono::year_month_day CivilFromTicks(std::int64_t ticks) {
  using namespace std::chrono;
  // Integer division drops the time of day; it rounds toward zero, so ticks must not be negative.
  sys_days days{std::chrono::days{ticks / TicksPerDay - DateTime::UnixEpochTicks / TicksPerDay}};
  return year_month_day{days};
}

// Offset of local time from UTC, in seconds, at a given UTC second. The time
// zone is read again each time (localtime_r alone keeps the first one it saw).
long LocalOffsetAt(std::time_t utcSeconds) {
  tzset();
  std::tm local{};
  localtime_r(&utcSeconds, &local);
  // Positive east of UTC: add it to reach local time, subtract it to go back.
  return local.tm_gmtoff;
}
}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  double ticks = std::round(seconds * TicksPerSecond);
  // As a double the largest int64 rounds up to 2^63, which does not fit, so the test must be >= to
  // keep that value from the cast.
  if (ticks >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) return {std::numeric_limits<std::int64_t>::max()};
  if (ticks <= static_cast<double>(std::numeric_limits<std::int64_t>::min())) return {std::numeric_limits<std::int64_t>::min()};
  return {static_cast<std::int64_t>(ticks)};
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  // The time parts are summed without range checks, so hour 24 gives midnight of the next day.
  std::int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay +
                       (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
  return DateTime(ClampTicks(ticks), kind);
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
  return DateTime(UnixEpochTicks, kind).AddSeconds(seconds);
}

DateTime DateTime::AddTicks(std::int64_t delta) const { return DateTime(ClampTicks(SaturatingAdd(ticks, delta)), kind); }

DateTime DateTime::Date() const { return DateTime(ticks - ticks % TicksPerDay, kind); }

DateTime DateTime::ToLocalTime() const {
  // Only Local returns early: an Unspecified value is read as UTC here, but as local time in
  // ToUniversalTime.
  if (kind == DateTimeKind::Local) return *this;
  auto seconds = static_cast<std::time_t>((ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond);
  return DateTime(ClampTicks(SaturatingAdd(ticks, LocalOffsetAt(seconds) * TimeSpan::TicksPerSecond)), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  // The offset is looked up at the local reading taken as UTC, then refined once.
  auto guess = static_cast<std::time_t>((ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond);
  // Example: the offset goes from +1 h to +2 h at 01:00 UTC. For local 01:30 the first lookup
  // gives +2 h, the second, at 23:30 UTC, gives +1 h, and the result is the correct 00:30 UTC.
  long offset = LocalOffsetAt(guess - LocalOffsetAt(guess));
  return DateTime(ClampTicks(SaturatingAdd(ticks, -offset * TimeSpan::TicksPerSecond)), DateTimeKind::Utc);
}

int DateTime::Year() const { return static_cast<int>(CivilFromTicks(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilFromTicks(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilFromTicks(ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(ticks % TicksPerDay / (3600 * TimeSpan::TicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(ticks % (3600 * TimeSpan::TicksPerSecond) / (60 * TimeSpan::TicksPerSecond)); }
int DateTime::Second() const { return static_cast<int>(ticks % (60 * TimeSpan::TicksPerSecond) / TimeSpan::TicksPerSecond); }
// Day 0, 0001-01-01, is a Monday, hence the + 1; 1970-01-01 is day 719,162 and gives 4, Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks / TicksPerDay + 1) % 7); }

// Drops the fraction of a second and the kind, so the text alone does not restore the value.
std::string DateTime::ToIsoString() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

TimeSpan operator-(const DateTime& a, const DateTime& b) { return {a.ticks - b.ticks}; }

}  // namespace Vessik::Engine
