#pragma once
// A timeline of nested tweens and callbacks. Children are kept in order of
// their start (ties in the order added) once the sequence starts; a forward
// move renders them in that order and a backward one in reverse. A callback
// fires when the playhead crosses its time in either direction. A nested
// tween whose target died is skipped, untouched, for the rest of the run.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenNode.h"

namespace Vessik::Engine::Tweens {

class SequenceNode : public TweenNode {
 public:
  double Duration() const override { return duration; }
  void RenderSpan(double from, double to, bool fresh, bool fireCallbacks) override;
  void RenderStart() override;
  int KillChildren(const LifeToken* target, bool complete) override;
  void MarkKilled() override;

  // Building; refused once the sequence has started or is nested itself.
  bool Insert(double at, const std::shared_ptr<TweenNode>& tween);
  bool Join(const std::shared_ptr<TweenNode>& tween) { return Insert(lastInsertTime, tween); }
  bool InsertCall(double at, std::function<void()> callback);
  bool AppendInterval(double seconds);
  bool PrependInterval(double seconds);
  double lastInsertTime = 0;  // where Join places the next tween

 private:
  struct Child {
    double at;  // start within the sequence, seconds
    std::shared_ptr<TweenNode> tween;
    std::function<void()> callback;  // set for callback entries
  };

  bool CanBuild() const;
  void RenderTimeline(double from, double to, bool fresh, bool fireCallbacks);
  bool RenderChild(Child& child, double from, double to, bool fireCallbacks);
  bool FireCallback(const Child& child, double from, double to, bool fresh);
  void RewindChildren();
  void FinishChildren();
  double Eased(double timeline) const;

  std::vector<Child> children;
  double duration = 0;
};

}  // namespace Vessik::Engine::Tweens
