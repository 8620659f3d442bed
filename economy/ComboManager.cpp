/*
 * Holds the combo count and its time window, whose setters call each other: a count above 1 opens
 * a window, and a window of 0 puts the count back.
 */
#include "economy/ComboManager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"

namespace Vessik::Economy {

float ComboManager::WindowFor(std::int32_t count) const {
  // At the default 10 percent the factor is 0.9, so count 2 gives 10 × 0.81 = 8.1 seconds.
  float factor = static_cast<float>(100 - timeDecreasePercentRate) / 100.0f;
  return startTime * std::pow(factor, static_cast<float>(count));
}

float ComboManager::StartTime() const { return WindowFor(_comboCount); }

void ComboManager::SetComboCount(std::int32_t value) {
  _comboCount = std::clamp(value, MinimumCombo, MaximumCombo);
  ComboChanged.Invoke(_comboCount);
  if (_comboCount > 1) SetComboTime(StartTime());
}

void ComboManager::SetComboTime(float value) {
  _comboTime = std::max(value, 0.0f);
  // The 0 is clamped to MinimumCombo, and a count of 1 opens no window, which ends the mutual
  // calls.
  if (_comboTime == 0) SetComboCount(0);
  float window = StartTime();
  TimeChanged.Invoke(window > 0 ? _comboTime / window : 0.0f);
}

void ComboManager::OnFrame() {
  if (_comboTime > 0) SetComboTime(_comboTime - Engine::Time::Delta());
}

void ComboManager::IncreaseCombo() { SetComboCount(_comboCount + 1); }

void ComboManager::ResetCombo() {
  SetComboCount(1);
  SetComboTime(0);
}

}  // namespace Vessik::Economy
