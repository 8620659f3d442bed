/*
 * Builds value tweens for the current game's runner and forwards kills and counts to it. The
 * runner and the returned handle share the node, so a caller may drop the handle and the tween
 * still plays.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/Game.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTween.h"

namespace Vessik::Engine::Tweens {

Tween Detail::Launch(double duration, std::function<void(bool)> capture, std::function<void(float)> apply,
                     const Object* target) {
  auto node = std::make_shared<ValueTween>(duration, std::move(capture), std::move(apply));
  if (target) node->target = target->Token();
  Game::Current().Module<TweenRunner>().Add(node);
  return Tween(std::move(node));
}

int Kill(const Object& target, bool complete) { return Game::Current().Module<TweenRunner>().Kill(target, complete); }

std::size_t AliveCount() { return Game::Current().Module<TweenRunner>().AliveCount(); }

}  // namespace Vessik::Engine::Tweens
