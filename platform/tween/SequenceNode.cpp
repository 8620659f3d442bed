/*
 * Builds a timeline of child tweens and callbacks and moves a playhead over it. RenderSpan cuts a
 * move into pieces that each lie in one loop, RenderTimeline eases a piece and visits the children
 * in playing order, and each child gets its own part of the span. User callbacks run in the middle
 * of this and may kill or restart things, so `killed` and `generation` are checked after them and
 * the rest of the move is dropped on a change. Building must be finished before the first render,
 * which sorts the children.
 */
#include "platform/tween/SequenceNode.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace Vessik::Engine::Tweens {

bool SequenceNode::CanBuild() const {
  if (!started && !nested && !killed) return true;
  Log::Error("A sequence can not be changed once it has started, sits in another sequence or was killed");
  return false;
}

bool SequenceNode::Insert(double at, const std::shared_ptr<TweenNode>& tween) {
  if (!CanBuild()) return false;
  // A sequence holding itself would recurse without end, and a tween that has already rendered has
  // a position that would not match the new timeline.
  if (!tween || tween.get() == this || tween->nested || tween->killed || tween->touched) {
    Log::Error("Only a tween that has not started and sits in no sequence can be added to a sequence");
    return false;
  }
  // An endless child would have no finite length to add to the duration.
  if (tween->loops < 0) {
    Log::Warning("A tween with endless loops plays a single loop inside a sequence");
    tween->loops = 1;
  }
  // The delay becomes part of the start and is then cleared, so it is not waited for twice: placed
  // at 1 with a delay of 0.5, the tween starts at 1.5. A following Join also lands at 1.5.
  at = std::max(at, 0.0) + tween->delay;
  tween->delay = 0;
  tween->elapsedDelay = 0;
  tween->nested = true;
  lastInsertTime = at;
  children.push_back({at, tween, {}});
  duration = std::max(duration, at + tween->FullDuration());
  return true;
}

bool SequenceNode::InsertCall(double at, std::function<void()> callback) {
  if (!CanBuild()) return false;
  at = std::max(at, 0.0);
  lastInsertTime = at;
  // The null tween is what marks an entry as a callback.
  children.push_back({at, nullptr, std::move(callback)});
  duration = std::max(duration, at);
  return true;
}

bool SequenceNode::AppendInterval(double seconds) {
  if (!CanBuild()) return false;
  // A Join after this starts together with the interval, not after it.
  lastInsertTime = duration;
  duration += std::max(seconds, 0.0);
  return true;
}

bool SequenceNode::PrependInterval(double seconds) {
  if (!CanBuild()) return false;
  seconds = std::max(seconds, 0.0);
  // With 2 seconds, children at 0 and 1 move to 2 and 3. A following Join then lands at 0, the
  // start of the new gap.
  for (auto& child : children) child.at += seconds;
  duration += seconds;
  lastInsertTime = 0;
  return true;
}

void SequenceNode::RenderSpan(double from, double to, bool fresh, bool fireCallbacks) {
  if (!started) {
    started = true;
    // Has to be stable, so that entries with equal times keep the order in which they were added.
    std::stable_sort(children.begin(), children.end(), [](const Child& a, const Child& b) { return a.at < b.at; });
  }
  touched = true;
  // With no length there are no loop borders to step across, so a single pass at time 0 does the
  // work.
  if (duration <= 0) {
    RenderTimeline(0, 0, fresh, fireCallbacks);
    return;
  }
  int renderGeneration = generation;
  bool forward = to >= from;
  double at = from;
  while (true) {
    int loop = DepartureLoop(at, forward);
    double loopStart = loop * duration;
    // Stops at the border of the current loop. With a duration of 2, a move from 1.5 to 4.5
    // through loops 0, 1 and 2 is drawn as 1.5 to 2, 2 to 4 and 4 to 4.5.
    double until = forward ? std::min(to, loopStart + duration) : std::max(to, loopStart);
    RenderTimeline(Timeline(loop, at - loopStart), Timeline(loop, until - loopStart), fresh, fireCallbacks);
    if (killed || renderGeneration != generation || until == to) return;
    at = until;
    // When each loop plays from the start, the children are first put at the end the next piece
    // departs from, and `fresh` lets callbacks exactly there fire. In the other styles the
    // children stay where they are, and a callback on the border has already fired, so it must not
    // fire again.
    if (loopStyle == LoopStyle::FromStart) {
      if (forward) {
        RewindChildren();
      } else {
        FinishChildren();
      }
      fresh = true;
    } else {
      fresh = false;
    }
  }
}

void SequenceNode::RenderTimeline(double from, double to, bool fresh, bool fireCallbacks) {
  double a = Eased(from);
  double b = Eased(to);
  auto visit = [&](Child& child) {
    if (child.tween) return RenderChild(child, a, b, fireCallbacks);
    return !fireCallbacks || FireCallback(child, a, b, fresh);
  };
  // The direction is taken from the eased times, because a curve such as OutBounce runs backward
  // for parts of a forward move.
  if (b >= a) {
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (!visit(children[i])) return;
    }
  } else {
    for (std::size_t i = children.size(); i-- > 0;) {
      if (!visit(children[i])) return;
    }
  }
}

// Returns false only when the whole sequence has to stop rendering; a child that is skipped gives
// true.
bool SequenceNode::RenderChild(Child& child, double from, double to, bool fireCallbacks) {
  TweenNode& tween = *child.tween;
  if (tween.killed) return true;
  if (!tween.TargetsAlive()) {
    tween.MarkKilled();
    return true;
  }
  double full = tween.FullDuration();
  bool forward = to >= from;
  if (forward) {
    // Forward, a child is skipped before its start, or when it is finished and the playhead was
    // already past its end. Backward, it is skipped if it never rendered or already stands at its
    // start.
    if (to < child.at) return true;
    if (tween.touched && tween.position >= full && from >= child.at + full) return true;
  } else {
    if (!tween.touched) return true;
    if (tween.position <= 0 && from <= child.at) return true;
  }
  // Converts to the child's own time: for a child at 1 lasting 2, a move from 0.5 to 2.5 becomes 0
  // to 1.5.
  double childFrom = std::clamp(from - child.at, 0.0, full);
  double childTo = std::clamp(to - child.at, 0.0, full);
  // Read before rendering, which may set `touched`.
  bool fresh = !tween.touched;
  int renderGeneration = generation;
  tween.RenderSpan(childFrom, childTo, fresh, fireCallbacks);
  tween.position = childTo;
  tween.complete = childTo >= full;
  // Fires on arrival at the end, not on later renders there. `fresh` covers a child of zero
  // length, whose start already equals its end.
  if (fireCallbacks && tween.complete && (childFrom < full || fresh)) Call(tween.onComplete);
  return !killed && renderGeneration == generation;
}

bool SequenceNode::FireCallback(const Child& child, double from, double to, bool fresh) {
  // The departure point is excluded and the arrival point included, so a callback at 1 fires in
  // the move 0.5 to 1 and not again in 1 to 1.5, unless the move is fresh.
  bool reached = child.at == from ? fresh : (from < to ? child.at > from && child.at <= to : child.at < from && child.at >= to);
  if (!reached) return true;
  int renderGeneration = generation;
  Call(child.callback);
  return !killed && renderGeneration == generation;
}

void SequenceNode::RewindChildren() {
  // Goes backward so that, where several children drive the same value, the earliest one writes
  // its start value last.
  for (std::size_t i = children.size(); i-- > 0;) {
    auto& tween = children[i].tween;
    if (!tween || tween->killed || !tween->touched) continue;
    if (!tween->TargetsAlive()) {
      tween->MarkKilled();
      continue;
    }
    tween->RenderStart();
  }
}

void SequenceNode::FinishChildren() {
  for (auto& child : children) {
    auto& tween = child.tween;
    if (!tween || tween->killed) continue;
    if (!tween->TargetsAlive()) {
      tween->MarkKilled();
      continue;
    }
    // Includes children that never rendered, so that a backward loop departs from the finished
    // state of all living children.
    if (!tween->touched || tween->position < tween->FullDuration()) tween->JumpToEnd();
  }
}

void SequenceNode::RenderStart() {
  // `started` stays set, so the sorted order is kept and building remains refused.
  if (started) RewindChildren();
  touched = false;
  position = 0;
  complete = false;
}

int SequenceNode::KillChildren(const LifeToken* token, bool completeFirst) {
  int count = 0;
  for (auto& child : children) {
    auto& tween = child.tween;
    if (!tween || tween->killed) continue;
    // A child that does not have the target itself may be a sequence holding one that does, so the
    // search goes deeper. A child killed here counts as one.
    if (!tween->HasTarget(token)) {
      count += tween->KillChildren(token, completeFirst);
      continue;
    }
    tween->Kill(completeFirst);
    ++count;
  }
  return count;
}

void SequenceNode::MarkKilled() {
  killed = true;
  for (auto& child : children) {
    if (child.tween) child.tween->MarkKilled();
  }
}

double SequenceNode::Eased(double timeline) const {
  if (ease == Ease::Linear || duration <= 0) return timeline;
  // Curves that overshoot would leave the timeline: with a duration of 2, OutBack at half time
  // gives about 2.175, which is held at 2.
  return std::clamp(duration * Evaluate(ease, static_cast<float>(timeline / duration)), 0.0, duration);
}

}  // namespace Vessik::Engine::Tweens
