/*
 * Advances the game and real clocks once per frame, hands out the fixed physics steps that game
 * time has earned, and serves static reads from the running game's clock. BeginFrame adds to the
 * backlog that TakePhysicsSteps then drains, so it has to run first in a frame.
 */
#include "platform/engine/Time.h"

#include <algorithm>

#include "platform/engine/Game.h"

namespace Vessik::Engine {

void FrameClock::BeginFrame(double unscaledSeconds) {
  ++frameNumber;
  realDelta = static_cast<float>(unscaledSeconds);
  delta = held ? 0.0f : std::min(realDelta * std::max(scale, 0.0f), MaximumDelta);
  realSeconds += unscaledSeconds;
  gameSeconds += delta;
  fixedBacklog += delta;
}

int FrameClock::TakePhysicsSteps() {
  // A little slack so that 1/60 s frames give exactly five steps per 0.1 s.
  constexpr double slack = 1e-6;
  int steps = 0;
  // The remainder carries over: a backlog of 0.05 gives two steps and leaves 0.01 for the next
  // frame.
  while (fixedBacklog + slack >= PhysicsStepSeconds) {
    fixedBacklog -= PhysicsStepSeconds;
    ++steps;
  }
  return steps;
}

namespace {
FrameClock& Frame() { return Game::Current().Frame(); }
}  // namespace

float Time::Delta() {
  auto& clock = Frame();
  return clock.inPhysicsStep ? FrameClock::PhysicsStepSeconds : clock.delta;
}
float Time::RealDelta() { return Frame().realDelta; }
float Time::GameTime() { return static_cast<float>(GameTimePrecise()); }
float Time::RealTime() { return static_cast<float>(Frame().realSeconds); }
double Time::GameTimePrecise() {
  auto& clock = Frame();
  return clock.inPhysicsStep ? clock.physicsSeconds : clock.gameSeconds;
}
double Time::RealTimePrecise() { return Frame().realSeconds; }
long Time::FrameNumber() { return Frame().frameNumber; }
float Time::Scale() { return Frame().scale; }
void Time::SetScale(float scale) { Frame().scale = std::max(scale, 0.0f); }

}  // namespace Vessik::Engine
