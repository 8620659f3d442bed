#pragma once
// A sequence of tweens, intervals and callbacks on one timeline. Append
// places at the current end, Join at the start of the last thing added,
// Insert at a given time; a tween's own delay moves its start later. The
// structure is fixed once the sequence has played its first frame. The
// sequence's time base, delay, loops and ease apply to everything in it.
#include <functional>

#include "platform/tween/Tween.h"

namespace Vessik::Engine::Tweens {

class SequenceNode;

class Sequence : public Tween {
 public:
  Sequence() = default;
  // A new, empty sequence of the running game; it plays on its own.
  static Sequence Create();

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  // Moves everything already added later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCall(std::function<void()> callback);
  Sequence& PrependCall(std::function<void()> callback);
  Sequence& InsertCall(float atSeconds, std::function<void()> callback);

 private:
  explicit Sequence(std::shared_ptr<SequenceNode> node);
  SequenceNode* Timeline() const;
};

}  // namespace Vessik::Engine::Tweens
