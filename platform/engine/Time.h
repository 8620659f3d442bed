#pragma once
// Frame time of the current game. The game frame time is the real frame time
// × the time scale, capped at MaximumDelta, and 0 while the game is held (the
// app without focus or in the background); inside a physics step it reads the
// physics step. Holding leaves the time scale as it is.

namespace Vessik::Engine {

enum class TimeBase { Game, Real };

class FrameClock {
 public:
  static constexpr float MaximumDelta = 1.0f / 3.0f;
  static constexpr float PhysicsStepSeconds = 0.02f;

  void BeginFrame(double unscaledSeconds);
  // Number of physics steps that the game time of this frame owes.
  int TakePhysicsSteps();

  float scale = 1.0f;
  bool held = false;         // game time stands still; real time goes on
  float delta = 0;           // game seconds of this frame
  float realDelta = 0;       // real seconds of this frame
  double gameSeconds = 0;    // since start
  double realSeconds = 0;    // since start
  double physicsSeconds = 0; // game seconds covered by physics steps
  long frameNumber = 0;
  bool inPhysicsStep = false;

 private:
  double fixedBacklog = 0;
};

// Static reads of the running game's frame clock.
struct Time {
  static float Delta();
  static float RealDelta();
  static float PhysicsStep() { return FrameClock::PhysicsStepSeconds; }
  static float GameTime();
  static float RealTime();
  static double GameTimePrecise();
  static double RealTimePrecise();
  static long FrameNumber();
  static float Scale();
  static void SetScale(float scale);
  static double Now(TimeBase base) { return base == TimeBase::Game ? GameTimePrecise() : RealTimePrecise(); }
};

}  // namespace Vessik::Engine
