/*
 * Counts videos per local calendar day while the start itself is kept in UTC. Each read or new
 * record renews the window first, and SetCounter is the step that both reports and saves a changed
 * count.
 */
#include "economy/WatchedRewardedAdsForAdditionalTimeLog.h"

#include "economy/FutureMoment.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace Vessik::Economy {

void WatchedRewardedAdsForAdditionalTimeLog::OnEnabled() {
  _rewardedAdWatchedTime = Engine::Clock::NowUtc();
  SetFilePaths();
  Load([this](Engine::BinaryReader& reader) {
    _rewardedAdWatchedTime = reader.ReadDateTime();
    _counter = reader.ReadInt32();
  });
  RenewWindow();
}

// Compares dates, not elapsed time: a start at 23:50 local time is over at 00:10, twenty minutes
// later, while a start at 00:10 still holds at 23:50. A time on the same or an earlier local day
// gives false.
bool WatchedRewardedAdsForAdditionalTimeLog::StartedBefore(Engine::DateTime time) const {
  return _rewardedAdWatchedTime.ToLocalTime().Date() < time.ToLocalTime().Date();
}

void WatchedRewardedAdsForAdditionalTimeLog::RenewWindow() {
  Engine::DateTime now = Engine::Clock::NowUtc();
  if (IsDamagedFutureMoment(_rewardedAdWatchedTime, now)) {
    Engine::Log::Warning("The video window of {} starts more than a day ahead of now; it starts now", Name());
    _rewardedAdWatchedTime = now;
    Save([this](Engine::BinaryWriter& writer) { Write(writer); });
  }
  if (_counter != 0 && StartedBefore(now)) SetCounter(0);
}

std::int32_t WatchedRewardedAdsForAdditionalTimeLog::Counter() {
  RenewWindow();
  return _counter;
}

void WatchedRewardedAdsForAdditionalTimeLog::SetCounter(std::int32_t value) {
  _counter = value;
  // The count is assigned first because the flag is worked out from it: with a maximum of 1, a
  // count of 1 sends true and 0 sends false.
  RewardedAdForAddTimeCountChanged.Invoke(_counter >= maxRewardedAdInOneDay);
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
}

void WatchedRewardedAdsForAdditionalTimeLog::SetLastRewardedAdWatchedTime(Engine::DateTime time) {
  RenewWindow();
  if (StartedBefore(time)) {
    _rewardedAdWatchedTime = time;
    // No event for this zero; SetCounter then stores the new start together with the count 1.
    _counter = 0;
  }
  SetCounter(_counter + 1);
}

void WatchedRewardedAdsForAdditionalTimeLog::Reset() {
  _rewardedAdWatchedTime = Engine::Clock::NowUtc();
  _counter = 0;
  Save([this](Engine::BinaryWriter& writer) { Write(writer); });
}

void WatchedRewardedAdsForAdditionalTimeLog::Write(Engine::BinaryWriter& writer) const {
  writer.WriteDateTime(_rewardedAdWatchedTime);
  writer.WriteInt32(_counter);
}

}  // namespace Vessik::Economy
