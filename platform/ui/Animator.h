#pragma once
// A stand-in animation state machine, enough for the game's logic to run
// headless: named states with lengths, triggers that move between them, and
// timed events that call named handlers on the components of its object
// (AnimationEventListener). It starts in its first state (when enabled, or at
// its first frame when its states came later) and advances in the animators
// phase of every frame while enabled, on game or real time. An
// event fires when the state's time reaches it (an event at 0 on entering);
// at its end a state loops, moves on to `next`, or holds its last frame.
// A trigger waits until a transition takes it (from the current state, or
// from any state when `from` is empty), checked before the time advances.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Time.h"

namespace Vessik::Engine::Widgets {

struct AnimationCue {
  float time = 0;        // seconds into the state
  std::string function;  // handler name
};

struct AnimationState {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::string next;  // taken at the end when it does not loop; empty: hold
  std::vector<AnimationCue> events;
};

struct AnimationTransition {
  std::string trigger;
  std::string from;  // empty: any state
  std::string to;
};

class Animator : public Component {
 public:
  // A stable number for a state or trigger name.
  static int Hash(std::string_view name);

  void OnEnabled() override;
  void OnDisabled() override;

  // Enters `state` at its start; an unknown name is logged and ignored.
  void Play(std::string_view state);
  void Fire(std::string_view trigger);
  void Fire(int triggerHash);
  void ClearTrigger(std::string_view trigger);
  const std::string& CurrentState() const { return current; }
  bool IsInState(std::string_view state) const { return current == state; }
  float StateTime() const { return static_cast<float>(time); }  // seconds into the current state

  std::vector<AnimationState> states;  // the first is where it starts
  std::vector<AnimationTransition> transitions;
  TimeBase timeBase = TimeBase::Game;

 private:
  const AnimationState* Find(std::string_view name) const;
  void Tick();
  void Enter(const AnimationState& state);
  void TakeTriggers();
  void Advance(double seconds);
  void Fire(const AnimationState& state, double from, double to);
  void Send(const std::string& function);

  Connection phase;
  std::string current;
  double time = 0;
  bool fresh = false;  // entered, nothing fired yet: an event at 0 counts
  int entries = 0;     // bumped by every state change, so a handler's Play ends the frame's advance
  std::set<int> triggers;
};

}  // namespace Vessik::Engine::Widgets
