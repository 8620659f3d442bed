/*
 * Tells whether a period is running and how much of it is left by comparing its stored start and
 * length with the UTC clock. HaveUnlimitedLives and CalculateRemainingTimes both go through
 * Elapsed, which may first move a damaged start, so even these queries can save and raise
 * OnUnlimitedLivesChanged. AddUnlimitedLives uses the first to choose between lengthening and
 * restarting.
 */
#include "economy/UnlimitedLives.h"

#include <algorithm>
#include <limits>

#include "economy/FutureMoment.h"
#include "platform/engine/Clock.h"

namespace Vessik::Economy {

using Engine::TimeSpan;

void UnlimitedLives::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    // The fields are assigned directly, since the setters would save again and the start's would
    // raise its event. The order must match Write.
    unlimitedLivesStartTime = reader.ReadInt64();
    unlimitedTimeDuration = reader.ReadInt32();
    Engine::Log::Info("Test Unlimited Start Time " + UnlimitedLivesStartTime().ToIsoString());
    Engine::Log::Info("Test Date  Time " + Engine::Clock::NowUtc().ToIsoString());
  });
}

Engine::DateTime UnlimitedLives::UnlimitedLivesStartTime() const {
  // The binary form keeps the UTC instant's ticks below the kind bits, for UTC and local times alike.
  constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;
  auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(unlimitedLivesStartTime) & TicksMask);
  // The mask lets through values up to 2^62 - 1, so the cap keeps a damaged number within the date
  // range.
  return Engine::DateTime(std::min(ticks, Engine::DateTime::MaxTicks), Engine::DateTimeKind::Utc);
}

void UnlimitedLives::SetUnlimitedLivesStartTime(Engine::DateTime value) {
  unlimitedLivesStartTime = Engine::BinaryWriter::ToBinary(value);
  OnUnlimitedLivesChanged.Invoke();
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
}

void UnlimitedLives::SetUnlimitedTimeDuration(std::int32_t seconds) {
  unlimitedTimeDuration = seconds;
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
}

TimeSpan UnlimitedLives::Elapsed() {
  Engine::DateTime now = Engine::Clock::NowUtc();
  if (IsDamagedFutureMoment(UnlimitedLivesStartTime(), now)) {
    Engine::Log::Warning("The unlimited-lives start of {} is more than a day ahead of now; it moves to now", Name());
    SetUnlimitedLivesStartTime(now);
  }
  return now - UnlimitedLivesStartTime();
}

bool UnlimitedLives::HaveUnlimitedLives() {
  // Compared in ticks, so a period ends exactly at its length. A fresh object has length 0 and a
  // start long past, so it isn't running.
  return Elapsed().ticks < static_cast<std::int64_t>(unlimitedTimeDuration) * TimeSpan::TicksPerSecond;
}

std::int32_t UnlimitedLives::CalculateRemainingTimes() {
  // At 9.5 s into a 10 s period the division gives 9 and 1 s is left, so the countdown reaches 0
  // only when the period ends.
  std::int64_t remaining = unlimitedTimeDuration - Elapsed().ticks / TimeSpan::TicksPerSecond;
  // A start ahead of now shows the whole length until the clock passes it.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(remaining, std::numeric_limits<std::int32_t>::min(),
                                                            std::max(unlimitedTimeDuration, 0)));
}

void UnlimitedLives::AddUnlimitedLives(std::int32_t seconds) {
  if (HaveUnlimitedLives()) {
    // Only the length grows: 200 s into a 600 s period, adding 300 gives 900 s in all and 700 s
    // left.
    std::int64_t longer = static_cast<std::int64_t>(unlimitedTimeDuration) + seconds;
    SetUnlimitedTimeDuration(static_cast<std::int32_t>(
        std::clamp<std::int64_t>(longer, 0, std::numeric_limits<std::int32_t>::max())));
    return;
  }
  // The length first: listeners of the new start see the whole period.
  SetUnlimitedTimeDuration(seconds);
  SetUnlimitedLivesStartTime(Engine::Clock::NowUtc());
}

void UnlimitedLives::Write(Engine::BinaryWriter& writer) const {
  writer.WriteInt64(unlimitedLivesStartTime);
  writer.WriteInt32(unlimitedTimeDuration);
}

}  // namespace Vessik::Economy
