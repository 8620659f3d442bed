#pragma once
// Reports the application's focus and pause changes as milestones, and at a
// pause the game time since focus was last gained (the total_time event, a
// count, when that time is above 0).
#include "platform/engine/Component.h"

namespace Vessik::Analytics {

class TimeController : public Engine::Component {
 public:
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

 private:
  float _elapsedTime = 0;  // game seconds at the last gained focus
};

}  // namespace Vessik::Analytics
