#include "ui/ResourceAmountTextController.h"

#include "foundation/Converter.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace Vessik::UI {

namespace {
// The smallest power of ten that climbs `gap` in at most ten steps (a gap
// of 105 climbs by 10, one of 110 by 100); a gap of 10 or more climbs by at
// least 10, so the last ten of a climb take one step, not ten.
std::int64_t StepFor(std::int64_t gap) {
  std::int64_t step = gap < 10 ? 1 : 10;
  while (gap / step > 10) step *= 10;
  return step;
}
}  // namespace

void ResourceAmountTextController::OnWake() { _text = Owner().Get<Engine::Widgets::Text>(); }

void ResourceAmountTextController::OnEnabled() {
  if (!resource) return;
  valueChanged = resource->ValueChanged.Subscribe(*this, [this](std::int32_t amount) { OnValueChanged(amount); });
}

void ResourceAmountTextController::OnDisabled() { valueChanged.Disconnect(); }

void ResourceAmountTextController::OnStart() {
  _lastTime = Engine::Time::GameTime();
  if (!resource) return;
  _currentValue = _targetValue = resource->Amount();
  OnValueChanged(resource->Amount());
}

void ResourceAmountTextController::OnValueChanged(std::int32_t amount) {
  if (Levels::LevelTimeManager::IsGamePaused()) {
    Write(amount);
    return;
  }
  _targetValue = amount;
  if (_currentValue < amount) return;
  _currentValue = amount;
  Write(amount);
}

void ResourceAmountTextController::OnFrame() {
  float now = Engine::Time::GameTime();
  if (now <= _lastTime + timeDelay) return;
  _lastTime = now;
  if (_currentValue >= _targetValue) return;
  std::int64_t gap = static_cast<std::int64_t>(_targetValue) - _currentValue;
  _currentValue = static_cast<std::int32_t>(_currentValue + StepFor(gap));
  Write(_currentValue);
}

void ResourceAmountTextController::Write(std::int32_t value) {
  if (_text) _text->text = Core::Converter::NumberTextFormatter(value, "F2");
}

}  // namespace Vessik::UI
