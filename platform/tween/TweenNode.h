#pragma once
// The timeline shared by single tweens and sequences; game code holds them
// through Tween and Sequence handles. Positions are in seconds from the
// start of the first loop ("full" positions, loops included, delay
// excluded). Rendering is driven by spans: a node moves from one full
// position to another, and a sequence passes the span on to its children and
// fires the callbacks it crosses.
#include <functional>
#include <limits>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"

namespace Vessik::Engine::Tweens {

enum class LoopStyle {
  FromStart,     // every loop plays from the start again
  BackAndForth,  // every other loop plays backwards
};

class TweenNode {
 public:
  static constexpr double Endless = std::numeric_limits<double>::infinity();

  virtual ~TweenNode() = default;

  virtual double Duration() const = 0;  // one loop, seconds
  double FullDuration() const;          // every loop; Endless for endless loops

  // Renders the move from full position `from` to `to` (either direction).
  // `fresh`: nothing was rendered since the start or the last rewind, so a
  // callback sitting exactly at `from` counts as crossed. `fireCallbacks`
  // is false while jumping to the end on Complete.
  virtual void RenderSpan(double from, double to, bool fresh, bool fireCallbacks) = 0;
  // Back to the start values, without callbacks (restart and rewinds).
  virtual void RenderStart() = 0;
  // Kills nested tweens whose target is `target`; returns how many.
  virtual int KillChildren(const LifeToken* target, bool complete) { return 0; }
  // Marks this node and everything nested in it as killed.
  virtual void MarkKilled() { killed = true; }

  bool TargetsAlive() const;
  bool HasTarget(const LifeToken* token) const { return target.get() == token; }

  // Playback of a node that is not nested in a sequence (Kill works on nested ones too).
  void Advance(double seconds);
  void Complete();
  void Kill(bool complete);
  void Restart(bool includeDelay);
  // Renders the end of the last loop, without callbacks.
  void JumpToEnd();

  // Runs a callback; an exception escaping it is logged and play goes on.
  static void Call(const std::function<void()>& callback);

  // Settings.
  double delay = 0;  // seconds before the first loop
  int loops = 1;     // -1: endless
  LoopStyle loopStyle = LoopStyle::FromStart;
  Ease ease = Ease::Linear;
  TimeBase timeBase = TimeBase::Game;  // a nested node follows its sequence
  bool killWhenComplete = true;                // killed once complete
  std::shared_ptr<const LifeToken> target;  // the animated object: stops, untouched, once it dies
  std::shared_ptr<const LifeToken> link;    // an owner the tween also dies with
  std::function<void()> onComplete;

  // State.
  bool playing = true;
  bool killed = false;
  bool complete = false;
  bool nested = false;   // owned by a sequence, which drives it
  bool started = false;  // start values taken
  bool touched = false;  // rendered since the start or the last rewind
  double elapsedDelay = 0;
  double position = 0;  // full position
  int generation = 0;   // bumped by restarts and kills, so a render interrupted by a callback stops

 protected:
  // The loop a move leaves from `full` in the given direction.
  int DepartureLoop(double full, bool forward) const;
  // The loop `full` lies in when the move arrives there in the given direction.
  int ArrivalLoop(double full, bool forward) const;
  // Time within one loop's timeline: `local` seconds into loop `loop`, mirrored on backward yoyo loops.
  double Timeline(int loop, double local) const;

 private:
  int ClampLoop(int loop) const;
};

}  // namespace Vessik::Engine::Tweens
