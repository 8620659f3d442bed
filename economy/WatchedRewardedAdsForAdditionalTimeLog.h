#pragma once
// The daily allowance of the video that buys extra level time on the
// time's-up popup, offered only while Counter is below MaxRewardedAdInOneDay.
// The allowance renews once per local calendar day:
// - Whenever the count is read (and when enabled), a window that started on
//   an earlier local day than today sets the count to 0. A start more than a
//   day ahead of now is damaged: it becomes now (saved).
// - LastRewardedAdWatchedTime(t) records a paid video: a window from an
//   earlier local day than t's gives way to one starting at t with the count
//   0, then the count grows by one.
// - Setting the count stores, raises RewardedAdForAddTimeCountChanged (true
//   once the count has reached the maximum) and saves.
// Payload: int64 window start in the binary date form, then int32 count.
#include <cstdint>

#include "foundation/StoredScriptableObject.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"

namespace Vessik::Economy {

class WatchedRewardedAdsForAdditionalTimeLog : public Core::StoredScriptableObject {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("maxRewardedAdInOneDay", maxRewardedAdInOneDay); }
  void OnEnabled() override;

  std::int32_t MaxRewardedAdInOneDay() const { return maxRewardedAdInOneDay; }
  std::int32_t Counter();
  void SetCounter(std::int32_t value);
  Engine::DateTime LastRewardedAdWatchedTime() const { return _rewardedAdWatchedTime; }  // the window's start
  void SetLastRewardedAdWatchedTime(Engine::DateTime time);
  // A new window from now with the count 0, saved without an event.
  void Reset();

  Engine::Event<bool> RewardedAdForAddTimeCountChanged;  // true: the allowance is spent

 private:
  bool StartedBefore(Engine::DateTime time) const;  // on an earlier local day
  void RenewWindow();
  void Write(Engine::BinaryWriter& writer) const;

  std::int32_t maxRewardedAdInOneDay = 1;   // authored
  std::int32_t _counter = 0;                // stored
  Engine::DateTime _rewardedAdWatchedTime;  // stored
};

}  // namespace Vessik::Economy
