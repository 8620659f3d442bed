#pragma once
// Frame time of the current game. deltaTime is unscaledDeltaTime × timeScale,
// capped at MaximumDeltaTime; inside a fixed step it reads the fixed step.

namespace Vessik::Engine {

enum class TimeBase { Game, Real };

class FrameClock {
 public:
  static constexpr float MaximumDeltaTime = 1.0f / 3.0f;
  static constexpr float FixedDeltaTime = 0.02f;

  void BeginFrame(double unscaledSeconds);
  // Number of fixed steps that the game time of this frame owes.
  int TakeFixedSteps();

  float timeScale = 1.0f;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double time = 0;          // game seconds since start
  double unscaledTime = 0;  // real seconds since start
  double fixedTime = 0;     // game seconds covered by fixed steps
  long frameCount = 0;
  bool inFixedStep = false;

 private:
  double fixedBacklog = 0;
};

// Static reads of the running game's frame clock.
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime() { return FrameClock::FixedDeltaTime; }
  static float time();
  static float unscaledTime();
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static long frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);
  static double Now(TimeBase base) { return base == TimeBase::Game ? timeAsDouble() : unscaledTimeAsDouble(); }
};

}  // namespace Vessik::Engine
