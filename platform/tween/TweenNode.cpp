/*
 * Moves a node along its timeline, either by frame time, by a jump to the end or by a rewind.
 * Advance uses up the delay, hands RenderSpan the stretch between the old and new positions, and
 * only then stores the position and runs the completion. A callback may restart or kill the node
 * halfway, so the generation is saved before rendering and compared afterwards; if it differs, the
 * later call owns the state and nothing more is written.
 */
#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Guard.h"

namespace Vessik::Engine::Tweens {

namespace {
// Frame times are floats summed in doubles; a tween this close to its end has ended.
constexpr double EndSlack = 1e-6;
}  // namespace

double TweenNode::FullDuration() const {
  double duration = Duration();
  // Checked before the loops, so a zero-length tween ends even when it is set to loop without end.
  if (duration <= 0) return 0;
  return loops < 0 ? Endless : duration * loops;
}

bool TweenNode::TargetsAlive() const { return (!target || target->alive) && (!link || link->alive); }

void TweenNode::Call(const std::function<void()>& callback) {
  if (callback) Guarded("tween callback", callback);
}

void TweenNode::Advance(double seconds) {
  if (killed || !playing || complete) return;
  if (!TargetsAlive()) {
    MarkKilled();
    return;
  }
  if (elapsedDelay < delay) {
    elapsedDelay += seconds;
    if (elapsedDelay < delay) return;
    // With a delay of 0.5 and 0.4 already elapsed, a step of 0.3 leaves 0.2 for the first render.
    seconds = elapsedDelay - delay;
    elapsedDelay = delay;
  }
  double full = FullDuration();
  double next = position + seconds;
  if (next >= full - EndSlack) next = full;
  int renderGeneration = generation;
  RenderSpan(position, next, !touched, true);
  if (renderGeneration != generation) return;
  position = next;
  if (full == Endless) {
    // Only the place within a forward and backward pair of loops matters.
    double pair = 2 * Duration();
    // The remainder keeps odd loops odd: with one-second loops, 5.5 becomes 1.5, still in a
    // backward loop.
    if (position >= pair) position = std::fmod(position, pair);
    return;
  }
  if (position < full) return;
  complete = true;
  Call(onComplete);
  if (renderGeneration == generation && complete && killWhenComplete) MarkKilled();
}

void TweenNode::Complete() {
  if (killed || complete || nested || FullDuration() == Endless) return;
  if (!TargetsAlive()) {
    MarkKilled();
    return;
  }
  elapsedDelay = delay;
  double full = FullDuration();
  int renderGeneration = generation;
  RenderSpan(position, full, !touched, false);
  if (renderGeneration != generation) return;
  position = full;
  complete = true;
  Call(onComplete);
  if (renderGeneration == generation && complete && killWhenComplete) MarkKilled();
}

void TweenNode::Kill(bool completeFirst) {
  if (killed) return;
  // Complete ignores nested nodes, so a nested one jumps to its end directly.
  if (completeFirst && nested && TargetsAlive()) {
    JumpToEnd();
    Call(onComplete);
  } else if (completeFirst) {
    Complete();
  }
  MarkKilled();
  ++generation;
}

void TweenNode::JumpToEnd() {
  double full = FullDuration();
  if (full == Endless) return;
  RenderSpan(touched ? position : 0, full, !touched, false);
  position = full;
  complete = true;
}

void TweenNode::Restart(bool includeDelay) {
  if (killed || nested) return;
  if (!TargetsAlive()) {
    MarkKilled();
    return;
  }
  // Before the first render there are no start values to write back.
  if (started) RenderStart();
  position = 0;
  complete = false;
  touched = false;
  elapsedDelay = includeDelay ? 0 : delay;
  playing = true;
  ++generation;
}

int TweenNode::ClampLoop(int loop) const {
  loop = std::max(loop, 0);
  return loops < 0 ? loop : std::min(loop, loops - 1);
}

// A boundary belongs to two loops. With one-second loops, a forward move leaves 2.0 in loop 2 and
// a backward one in loop 1, each within the loop limit.
int TweenNode::DepartureLoop(double full, bool forward) const {
  double loop = full / Duration();
  return ClampLoop(static_cast<int>(forward ? std::floor(loop) : std::ceil(loop) - 1));
}

// Arriving is leaving in the opposite direction, so a forward move to 2.0 shows the end of loop 1.
int TweenNode::ArrivalLoop(double full, bool forward) const { return DepartureLoop(full, !forward); }

double TweenNode::Timeline(int loop, double local) const {
  double duration = Duration();
  local = std::clamp(local, 0.0, duration);
  bool backward = loopStyle == LoopStyle::BackAndForth && loop % 2 == 1;
  return backward ? duration - local : local;
}

}  // namespace Vessik::Engine::Tweens
