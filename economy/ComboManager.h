#pragma once
// The match combo of a level: every merge pays the current count in stars and
// then raises it (1 to 20). Each raise opens a window of
// startTime × ((100 − timeDecreasePercentRate) / 100)^count seconds of game
// time; when it runs out the count falls back to 1. Nothing is stored.
#include <cstdint>

#include "foundation/Singleton.h"
#include "platform/engine/Event.h"

namespace Vessik::Economy {

class ComboManager : public Core::Singleton<ComboManager> {
 public:
  static constexpr std::int32_t MinimumCombo = 1;
  static constexpr std::int32_t MaximumCombo = 20;

  void OnFrame() override;

  void IncreaseCombo();
  // Count back to 1, window closed: ComboChanged(1) twice, then TimeChanged(0).
  void ResetCombo();

  std::int32_t ComboCount() const { return _comboCount; }
  void SetComboCount(std::int32_t value);
  float ComboTime() const { return _comboTime; }
  void SetComboTime(float value);
  // The window length for the current count, in seconds.
  float StartTime() const;

  Engine::Event<std::int32_t> ComboChanged;  // the new count
  Engine::Event<float> TimeChanged;          // the part of the window left, 1 to 0

  float startTime = 10;                   // seconds, the base window
  std::int32_t timeDecreasePercentRate = 10;  // per step of the count

 private:
  float WindowFor(std::int32_t count) const;

  std::int32_t _comboCount = 1;
  float _comboTime = 0;  // game seconds left in the window
};

}  // namespace Vessik::Economy
