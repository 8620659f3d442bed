#include "platform/ui/Animator.h"

#include <algorithm>

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/IAnimationEventHandler.h"

namespace Vessik::Engine::Widgets {

int Animator::StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<int>(hash);
}

void Animator::OnEnable() {
  phase = Game::Current().Phase(FramePhase::Animators).Subscribe(*this, [this] { Tick(); });
  if (current.empty() && !states.empty()) Enter(states.front());
}

void Animator::OnDisable() { phase.Disconnect(); }

const AnimatorState* Animator::Find(std::string_view name) const {
  auto found = std::find_if(states.begin(), states.end(), [name](const AnimatorState& s) { return s.name == name; });
  return found == states.end() ? nullptr : &*found;
}

void Animator::Play(std::string_view state) {
  const AnimatorState* found = Find(state);
  if (!found) {
    Log::Warning("Animator on {} has no state {}", name(), state);
    return;
  }
  Enter(*found);
}

void Animator::SetTrigger(std::string_view trigger) { SetTrigger(StringToHash(trigger)); }

void Animator::SetTrigger(int triggerHash) { triggers.insert(triggerHash); }

void Animator::ResetTrigger(std::string_view trigger) { triggers.erase(StringToHash(trigger)); }

void Animator::Enter(const AnimatorState& state) {
  current = state.name;
  time = 0;
  fresh = true;
  ++entries;
}

void Animator::Tick() {
  if (current.empty() && !states.empty()) Enter(states.front());
  TakeTriggers();
  Advance(timeBase == TimeBase::Game ? Time::deltaTime() : Time::unscaledDeltaTime());
}

void Animator::TakeTriggers() {
  for (const auto& transition : transitions) {
    int hash = StringToHash(transition.trigger);
    if (!triggers.contains(hash) || (!transition.from.empty() && transition.from != current)) continue;
    if (const AnimatorState* target = Find(transition.to)) {
      triggers.erase(hash);
      Enter(*target);
      return;
    }
  }
}

void Animator::Advance(double seconds) {
  int entered = entries;
  while (const AnimatorState* state = Find(current)) {
    double end = std::max(state->length, 0.0f);
    double target = time + seconds;
    double until = std::min(target, end);
    Fire(*state, time, until);
    if (!IsAlive() || entered != entries) return;
    time = until;
    if (target < end || (!state->loop && state->next.empty())) return;
    const AnimatorState* following = state->loop ? state : Find(state->next);
    if (!following || (following == state && end <= 0)) return;
    seconds = target - end;
    Enter(*following);
    entered = entries;
  }
}

void Animator::Fire(const AnimatorState& state, double from, double to) {
  bool includeStart = fresh;
  fresh = false;
  int entered = entries;
  for (const auto& event : state.events) {
    bool reached = (event.time > from || (includeStart && event.time == from)) && event.time <= to;
    if (!reached) continue;
    Send(event.function);
    if (!IsAlive() || entered != entries) return;
  }
}

void Animator::Send(const std::string& function) {
  bool heard = false;
  for (auto* handler : gameObject().GetComponents<IAnimationEventHandler>()) {
    heard = handler->OnAnimationEvent(function) || heard;
  }
  if (!heard) Log::Warning("Animation event {} on {} has no handler", function, name());
}

}  // namespace Vessik::Engine::Widgets
