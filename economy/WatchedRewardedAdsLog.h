#pragma once
// Gold videos watched in the current 24-hour window (UTC), shared by every
// gold video of the game; a gold video may start only while Counter is
// below MaxRewardedAdInOneDay.
// - Enabled: the window starts now, then a stored file replaces start and count.
// - Whenever the count is read (and when enabled), a window that has ended
//   (start + 24 h <= now) sets the count to 0; the start stays as stored. A
//   start more than a day ahead of now is damaged: it becomes now (saved).
// - LastRewardedAdWatchedTime(t) records a paid video: a window ended by t
//   gives way to a new one starting at t with the count 0, then the count
//   grows by one.
// - Setting the count stores, raises RewardedAdCountChanged and saves.
// Payload: int64 window start in the binary date form, then int32 count.
#include <cstdint>

#include "foundation/StoredScriptableObject.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"

namespace Vessik::Economy {

class WatchedRewardedAdsLog : public Core::StoredScriptableObject {
 public:
  static constexpr Engine::TimeSpan Window{86'400 * Engine::TimeSpan::TicksPerSecond};

  void ReadFields(Engine::AssetFields& fields) override { fields("maxRewardedAdInOneDay", maxRewardedAdInOneDay); }
  void OnEnabled() override;

  std::int32_t MaxRewardedAdInOneDay() const { return maxRewardedAdInOneDay; }
  std::int32_t Counter();
  void SetCounter(std::int32_t value);
  Engine::DateTime LastRewardedAdWatchedTime() const { return _rewardedAdWatchedTime; }  // the window's start
  void SetLastRewardedAdWatchedTime(Engine::DateTime time);
  void ResetCounter() { SetCounter(0); }
  // A new window from now with the count 0, saved without an event.
  void Reset();

  Engine::Event<> RewardedAdCountChanged;

 private:
  void RenewWindow();
  void Write(Engine::BinaryWriter& writer) const;

  std::int32_t maxRewardedAdInOneDay = 10;  // authored
  std::int32_t _counter = 0;                // stored
  Engine::DateTime _rewardedAdWatchedTime;  // stored, UTC
};

}  // namespace Vessik::Economy
