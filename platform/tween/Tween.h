#pragma once
// A handle on one tween or sequence. Tweens start playing on their own: they
// first step in the next tween phase (the same frame for a tween made during
// OnFrame), game-time ones by the game frame time and real-time ones by
// the real frame time, and take their start values at their first step after
// the delay. A tween stops, without touching
// anything, once its target or its link is destroyed; it is killed when it
// completes unless auto-kill is off. The default ease is linear.
//
// A handle stays valid after the tween is gone: it then reads as not alive
// and its operations do nothing. A tween placed in a sequence is driven by
// it; its own play, pause, restart and complete are ignored.
#include <functional>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenNode.h"

namespace Vessik::Engine::Tweens {

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenNode> node) : node(std::move(node)) {}

  bool IsAlive() const { return node && !node->killed; }
  bool IsPlaying() const { return IsAlive() && node->playing && !node->complete; }
  bool IsComplete() const { return node && node->complete; }
  float Duration() const { return node ? static_cast<float>(node->Duration()) : 0.0f; }  // one loop

  Tween& WithDelay(float seconds);
  Tween& WithEase(Ease ease);
  // `loops` -1 plays without end.
  Tween& WithLoops(int loops, LoopStyle type = LoopStyle::FromStart);
  Tween& SetTimeBase(TimeBase base);
  // The end value becomes an offset from the start value.
  Tween& AsOffset(bool relative = true);
  Tween& KillWhenComplete(bool killWhenComplete);
  // Kill(target) reaches this tween; a destroyed target stops it.
  Tween& WithTarget(const Object& target);
  // The tween also stops, untouched, once `owner` is destroyed.
  Tween& OwnedBy(const Object& owner);
  // Runs when the last loop ends (also through Complete).
  Tween& WhenComplete(std::function<void()> callback);

  void Play();
  void Pause();
  void Restart(bool includeDelay = true);
  // Jumps to the end and runs the completion; nothing for endless loops.
  void Complete();
  void Kill(bool complete = false);

  const std::shared_ptr<TweenNode>& Node() const { return node; }

 protected:
  std::shared_ptr<TweenNode> node;
};

}  // namespace Vessik::Engine::Tweens
