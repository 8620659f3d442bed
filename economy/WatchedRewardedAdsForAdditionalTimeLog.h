#pragma once
// The daily allowance of the video that buys extra level time on the
// time's-up popup. It renews once per local calendar day: a window that
// started on an earlier local day has ended. A new count raises
// RewardedAdForAddTimeCountChanged, true once the allowance is spent.
#include "economy/VideoAllowanceLog.h"
#include "platform/engine/Event.h"

namespace Vessik::Economy {

class WatchedRewardedAdsForAdditionalTimeLog : public VideoAllowanceLog {
 public:
  WatchedRewardedAdsForAdditionalTimeLog() : VideoAllowanceLog(1) {}

  Engine::Event<bool> RewardedAdForAddTimeCountChanged;  // true: the allowance is spent

 private:
  bool WindowEndedBy(Engine::DateTime time) const override {
    return LastRewardedAdWatchedTime().ToLocalTime().Date() < time.ToLocalTime().Date();
  }
  void CountChanged() override { RewardedAdForAddTimeCountChanged.Invoke(StoredCount() >= MaxRewardedAdInOneDay()); }
};

}  // namespace Vessik::Economy
