/*
 * Keeps one stored UTC time and works out from it both whether the video is favoured and how long
 * the wait still is. Loading and setting raise the same event, so listeners handle both alike.
 */
#include "ui/OutOfBoxesRewardedAdLog.h"

#include <algorithm>
#include <limits>

#include "foundation/Converter.h"
#include "platform/engine/Clock.h"

namespace Vessik::UI {

void OutOfBoxesRewardedAdLog::ReadFields(Engine::AssetFields& fields) {
  fields("refreshTimeInMinutes", refreshTimeInMinutes);
}

void OutOfBoxesRewardedAdLog::OnEnabled() {
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    // Must read exactly what the setter's Save writes: a single date.
    _lastRewardGivenTime = reader.ReadDateTime();
    RewardGivenTimeChanged.Invoke();
  });
}

void OutOfBoxesRewardedAdLog::SetLastRewardGivenTime(Engine::DateTime value) {
  _lastRewardGivenTime = value;
  RewardGivenTimeChanged.Invoke();
  Save([this](Engine::BinaryWriter& writer) { writer.WriteDateTime(_lastRewardGivenTime); });
}

bool OutOfBoxesRewardedAdLog::ShouldPrioritizeAds() const {
  // Strictly more: with 480 minutes and a reward at 08:00, the video is not yet favoured at 16:00
  // sharp, only after it.
  return (Engine::Clock::NowUtc() - _lastRewardGivenTime).TotalMinutes() > refreshTimeInMinutes;
}

std::string OutOfBoxesRewardedAdLog::GetRemainingTime() const {
  Engine::TimeSpan left = _lastRewardGivenTime.AddMinutes(refreshTimeInMinutes) - Engine::Clock::NowUtc();
  // A countdown never shows a time already past.
  double seconds = std::clamp(left.TotalSeconds(), 0.0, double{std::numeric_limits<std::int32_t>::max()});
  return Core::Converter::SecondToFormattedDate(static_cast<std::int32_t>(seconds), true);
}

}  // namespace Vessik::UI
