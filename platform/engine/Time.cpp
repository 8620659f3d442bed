#include "platform/engine/Time.h"

#include <algorithm>

#include "platform/engine/Game.h"

namespace Vessik::Engine {

void FrameClock::BeginFrame(double unscaledSeconds) {
  ++frameCount;
  unscaledDeltaTime = static_cast<float>(unscaledSeconds);
  deltaTime = std::min(unscaledDeltaTime * std::max(timeScale, 0.0f), MaximumDeltaTime);
  unscaledTime += unscaledSeconds;
  time += deltaTime;
  fixedBacklog += deltaTime;
}

int FrameClock::TakeFixedSteps() {
  // A little slack so that 1/60 s frames give exactly five steps per 0.1 s.
  constexpr double slack = 1e-6;
  int steps = 0;
  while (fixedBacklog + slack >= FixedDeltaTime) {
    fixedBacklog -= FixedDeltaTime;
    ++steps;
  }
  return steps;
}

namespace {
FrameClock& Frame() { return Game::Current().Frame(); }
}  // namespace

float Time::deltaTime() {
  auto& clock = Frame();
  return clock.inFixedStep ? FrameClock::FixedDeltaTime : clock.deltaTime;
}
float Time::unscaledDeltaTime() { return Frame().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(timeAsDouble()); }
float Time::unscaledTime() { return static_cast<float>(Frame().unscaledTime); }
double Time::timeAsDouble() {
  auto& clock = Frame();
  return clock.inFixedStep ? clock.fixedTime : clock.time;
}
double Time::unscaledTimeAsDouble() { return Frame().unscaledTime; }
long Time::frameCount() { return Frame().frameCount; }
float Time::timeScale() { return Frame().timeScale; }
void Time::SetTimeScale(float scale) { Frame().timeScale = std::max(scale, 0.0f); }

}  // namespace Vessik::Engine
