#pragma once
// Reports the application's focus and pause changes as milestones, and at a
// pause the game time since focus was last gained (the total_time event, a
// count, when that time is above 0).
#include "platform/engine/Component.h"

namespace Vessik::Analytics {

class TimeController : public Engine::Component {
 public:
  void OnStart() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnPauseChanged(bool paused) override;

 private:
  float _elapsedTime = 0;  // game seconds at the last gained focus
};

}  // namespace Vessik::Analytics
