#pragma once
// The running unlimited-lives period: a start (UTC) and a length in seconds.
// A fresh file holds no period. A period runs while fewer than its seconds
// have passed since its start.
// - Setting the start raises OnUnlimitedLivesChanged and saves; setting the
//   length saves and raises nothing. Loading raises nothing.
// - A start later than now by up to a day (the clock was set back) is kept:
//   the period counts as running and its countdown shows its whole length
//   until the clock passes the start. Further ahead it is damaged: it moves
//   to now and is saved when the period is next read (FutureMoment.h).
// Payload: int64 start in the binary date form, int32 length in seconds.
#include <cstdint>

#include "foundation/StoredScriptableObject.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"

namespace Vessik::Economy {

class UnlimitedLives : public Core::StoredScriptableObject {
 public:
  void OnEnabled() override;

  Engine::DateTime UnlimitedLivesStartTime() const;  // in UTC
  void SetUnlimitedLivesStartTime(Engine::DateTime value);
  std::int32_t UnlimitedTimeDuration() const { return unlimitedTimeDuration; }
  void SetUnlimitedTimeDuration(std::int32_t seconds);

  bool HaveUnlimitedLives();
  // Seconds left of the period, at most its length (negative once it is over).
  std::int32_t CalculateRemainingTimes();
  // Grants `seconds` of unlimited lives: a running period grows by them,
  // otherwise a new one starts now.
  void AddUnlimitedLives(std::int32_t seconds);

  Engine::Event<> OnUnlimitedLivesChanged;

 private:
  Engine::TimeSpan Elapsed();
  void Write(Engine::BinaryWriter& writer) const;

  std::int64_t unlimitedLivesStartTime = 0;  // stored, binary date form
  std::int32_t unlimitedTimeDuration = 0;    // stored, seconds
};

}  // namespace Vessik::Economy
