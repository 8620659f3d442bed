#pragma once
// The stored count of videos watched in the current window, and the window's
// start; a video may start only while Counter is below MaxRewardedAdInOneDay.
// The subclass says when a window has ended and which event a new count
// raises.
// - Enabled: the window starts now, then a stored file replaces start and count.
// - Whenever the count is read (and when enabled), a window that has ended
//   sets the count to 0; the start stays as stored. A start more than a day
//   ahead of now is damaged: it becomes now (saved).
// - LastRewardedAdWatchedTime(t) records a paid video: a window ended by t
//   gives way to a new one starting at t with the count 0, then the count
//   grows by one.
// - Setting the count stores, raises the subclass's event and saves.
// Payload: int64 window start in the binary date form, then int32 count.
#include <cstdint>

#include "foundation/StoredScriptableObject.h"
#include "platform/engine/DateTime.h"

namespace Vessik::Economy {

class VideoAllowanceLog : public Core::StoredScriptableObject {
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

 protected:
  explicit VideoAllowanceLog(std::int32_t authoredMaximum) : maxRewardedAdInOneDay(authoredMaximum) {}

  std::int32_t StoredCount() const { return _counter; }  // without renewing the window
  virtual bool WindowEndedBy(Engine::DateTime time) const = 0;
  virtual void CountChanged() = 0;

 private:
  void RenewWindow();
  void Write(Engine::BinaryWriter& writer) const;

  std::int32_t maxRewardedAdInOneDay;       // authored
  std::int32_t _counter = 0;                // stored
  Engine::DateTime _rewardedAdWatchedTime;  // stored, UTC
};

}  // namespace Vessik::Economy
