/*
 * Runs a state machine once per animators phase while enabled. Tick lets a waiting trigger change
 * the state, then Advance spends the frame time and fires the events it passes, carrying time left
 * at a state's end into the following one. Handlers may call Play or destroy the animator, so the
 * entry count and IsAlive are checked after each event.
 */
#include "platform/ui/Animator.h"

#include <algorithm>

#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/AnimationEventListener.h"

namespace Vessik::Engine::Widgets {

// FNV-1a over the bytes; the cast keeps characters above 127 from being sign-extended.
int Animator::Hash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<int>(hash);
}

void Animator::OnEnabled() {
  phase = Game::Current().Phases().animators.Subscribe(*this, [this] { Tick(); });
  // The current state survives disabling, so an animator enabled again carries on where it
  // stopped.
  if (current.empty() && !states.empty()) Enter(states.front());
}

void Animator::OnDisabled() { phase.Disconnect(); }

const AnimationState* Animator::Find(std::string_view name) const {
  auto found = std::find_if(states.begin(), states.end(), [name](const AnimationState& s) { return s.name == name; });
  return found == states.end() ? nullptr : &*found;
}

void Animator::Play(std::string_view state) {
  const AnimationState* found = Find(state);
  if (!found) {
    Log::Warning("Animator on {} has no state {}", Name(), state);
    return;
  }
  Enter(*found);
}

void Animator::Fire(std::string_view trigger) { Fire(Hash(trigger)); }

// Triggers form a set, so firing one twice before it is taken counts once.
void Animator::Fire(int triggerHash) { triggers.insert(triggerHash); }

void Animator::ClearTrigger(std::string_view trigger) { triggers.erase(Hash(trigger)); }

void Animator::Enter(const AnimationState& state) {
  current = state.name;
  time = 0;
  fresh = true;
  ++entries;
}

void Animator::Tick() {
  if (current.empty() && !states.empty()) Enter(states.front());
  TakeTriggers();
  Advance(timeBase == TimeBase::Game ? Time::Delta() : Time::RealDelta());
}

// The first match in list order wins and at most one is taken per frame; other triggers keep
// waiting. A trigger is used up only if its destination state exists.
void Animator::TakeTriggers() {
  for (const auto& transition : transitions) {
    int hash = Hash(transition.trigger);
    if (!triggers.contains(hash) || (!transition.from.empty() && transition.from != current)) continue;
    if (const AnimationState* target = Find(transition.to)) {
      triggers.erase(hash);
      Enter(*target);
      return;
    }
  }
}

// A looping one-second state at 0.9 given 0.3 seconds fires up to 1.0, starts again and spends the
// remaining 0.2.
void Animator::Advance(double seconds) {
  int entered = entries;
  while (const AnimationState* state = Find(current)) {
    double end = std::max(state->length, 0.0f);
    double target = time + seconds;
    double until = std::min(target, end);
    Fire(*state, time, until);
    if (!IsAlive() || entered != entries) return;
    time = until;
    if (target < end || (!state->loop && state->next.empty())) return;
    const AnimationState* following = state->loop ? state : Find(state->next);
    // A zero-length state that follows itself would use up no time and never leave this loop.
    if (!following || (following == state && end <= 0)) return;
    seconds = target - end;
    Enter(*following);
    // This entry is the animator's own, so the count is read again to keep it apart from a
    // handler's.
    entered = entries;
  }
}

void Animator::Fire(const AnimationState& state, double from, double to) {
  bool includeStart = fresh;
  fresh = false;
  int entered = entries;
  for (const auto& event : state.events) {
    // The start is excluded and the end included, so an event exactly where one frame stops does
    // not fire again in the next.
    bool reached = (event.time > from || (includeStart && event.time == from)) && event.time <= to;
    if (!reached) continue;
    Send(event.function);
    if (!IsAlive() || entered != entries) return;
  }
}

void Animator::Send(const std::string& function) {
  bool heard = false;
  for (auto* handler : Owner().GetAll<AnimationEventListener>()) {
    // The call stands first so that later handlers still run once one has answered.
    heard = handler->OnAnimationEvent(function) || heard;
  }
  if (!heard) Log::Warning("Animation event {} on {} has no handler", function, Name());
}

}  // namespace Vessik::Engine::Widgets
