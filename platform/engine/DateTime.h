/*
 * Models spans and instants as plain values around one tick count, with the kind carried along as
 * a label. The adders that take doubles all funnel through AddSeconds, which rounds to whole
 * ticks, into AddTicks, which clamps. Calendar parts are worked out from the ticks on each call.
 * Comparison and subtraction use ticks alone, so bring both sides to the same kind first.
 */
#pragma once
// Calendar instants as 100-nanosecond ticks since 0001-01-01 00:00, with a
// kind (unspecified, UTC or local). All arithmetic is 64-bit and saturates at
// MinValue and MaxValue, so no default date overflows.
#include <compare>
#include <cstdint>
#include <string>

namespace Vessik::Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A span may be negative, and its range is the whole of int64 rather than that of DateTime.
struct TimeSpan {
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  std::int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  // The Total functions give the whole span in one unit, not a clock part: 90 seconds is 1.5 total
  // minutes.
  double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86400; }
  auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  // 719,162 days of 864,000,000,000 ticks each, a whole number of days, so day counts convert
  // without a remainder.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Stores ticks unchecked; the caller keeps them within 0 and MaxTicks, as the calendar functions
  // rely on it.
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {}
  static DateTime FromParts(int year, int month, int day, int hour, int minute, int second,
                            DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
  static constexpr DateTime MinValue() { return DateTime(0, DateTimeKind::Unspecified); }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified); }

  std::int64_t Ticks() const { return ticks; }
  DateTimeKind Kind() const { return kind; }
  double ToUnixSeconds() const { return static_cast<double>(ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond; }

  DateTime AddTicks(std::int64_t delta) const;
  DateTime AddSeconds(double seconds) const { return AddTicks(TimeSpan::FromSeconds(seconds).ticks); }
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
  // A day is a fixed 86,400 seconds and no time zone is consulted, so a local noon stays noon
  // across a clock change.
  DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
  DateTime Add(TimeSpan span) const { return AddTicks(span.ticks); }
  DateTime Date() const;  // midnight of the same day, same kind

  // The local wall time of the C library's time zone (TZ) and back.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfWeek() const;  // 0 Sunday
  std::string ToIsoString() const;  // "yyyy-MM-ddTHH:mm:ss"

  friend TimeSpan operator-(const DateTime& a, const DateTime& b);
  // Ignores the kind: a UTC noon equals a local noon of the same date.
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }

 private:
  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace Vessik::Engine
