#pragma once
// A counter of a resource that climbs toward a higher amount a step at a
// time (every 0.1 s of game time, by the smallest power of ten that leaves
// at most ten steps, and at least 10 from a gap of 10 on) and drops to a
// lower one at once. While the level clock is
// paused a change shows at once and the climb is left as it was. The text is
// the number in its short form ("1.50K").
#include <cstdint>

#include "economy/Resource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class ResourceAmountTextController : public Engine::Component {
 public:
  static constexpr float timeDelay = 0.1f;  // game seconds between steps

  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void OnFrame() override;

  void OnValueChanged(std::int32_t amount);

  Engine::ObjectRef<Economy::Resource> resource;

 private:
  void Write(std::int32_t value);

  Engine::ObjectRef<Engine::Widgets::Text> _text;
  std::int32_t _currentValue = 0;
  std::int32_t _targetValue = 0;
  float _lastTime = 0;
  Engine::Connection valueChanged;
};

}  // namespace Vessik::UI
