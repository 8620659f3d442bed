#pragma once
// Gold videos watched in the current 24-hour window (UTC), shared by every
// gold video of the game. A window has ended once start + 24 h <= now.
#include "economy/VideoAllowanceLog.h"
#include "platform/engine/Event.h"

namespace Vessik::Economy {

class WatchedRewardedAdsLog : public VideoAllowanceLog {
 public:
  static constexpr Engine::TimeSpan Window{86'400 * Engine::TimeSpan::TicksPerSecond};

  WatchedRewardedAdsLog() : VideoAllowanceLog(10) {}

  void ResetCounter() { SetCounter(0); }

  Engine::Event<> RewardedAdCountChanged;

 private:
  bool WindowEndedBy(Engine::DateTime time) const override { return LastRewardedAdWatchedTime().Add(Window) <= time; }
  void CountChanged() override { RewardedAdCountChanged.Invoke(); }
};

}  // namespace Vessik::Economy
