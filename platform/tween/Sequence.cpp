/*
 * Forwards each building call to the shared SequenceNode, which checks it and keeps the timeline.
 * A handle without a node ignores the calls, and each returns the handle itself so that calls can
 * be chained.
 */
#include "platform/tween/Sequence.h"

#include "platform/engine/Game.h"
#include "platform/tween/SequenceNode.h"
#include "platform/tween/TweenRunner.h"

namespace Vessik::Engine::Tweens {

Sequence::Sequence(std::shared_ptr<SequenceNode> node) : Tween(std::move(node)) {}

Sequence Sequence::Create() {
  auto node = std::make_shared<SequenceNode>();
  Game::Current().Module<TweenRunner>().Add(node);
  return Sequence(std::move(node));
}

// The cast holds because the only constructor that takes a node takes a SequenceNode.
SequenceNode* Sequence::Timeline() const { return static_cast<SequenceNode*>(node.get()); }

Sequence& Sequence::Append(const Tween& tween) {
  // The current duration is the append position: after two seconds of content the tween is placed
  // at 2, plus its own delay.
  if (node) Timeline()->Insert(Timeline()->Duration(), tween.Node());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (node) Timeline()->Join(tween.Node());
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (node) Timeline()->Insert(atSeconds, tween.Node());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (node) Timeline()->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (node) Timeline()->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCall(std::function<void()> callback) {
  if (node) Timeline()->InsertCall(Timeline()->Duration(), std::move(callback));
  return *this;
}

Sequence& Sequence::PrependCall(std::function<void()> callback) {
  // Shifts nothing, unlike PrependInterval. Among entries at time 0 it runs after those added
  // earlier, because ties keep the order added.
  if (node) Timeline()->InsertCall(0, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCall(float atSeconds, std::function<void()> callback) {
  if (node) Timeline()->InsertCall(atSeconds, std::move(callback));
  return *this;
}

}  // namespace Vessik::Engine::Tweens
