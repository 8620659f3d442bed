#include "platform/tween/Tweens.h"

#include "platform/engine/Game.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"

namespace Vessik::Engine::Tweens {

Tween Detail::Launch(double duration, std::function<void(bool)> capture, std::function<void(float)> apply,
                     const Object* target) {
  auto node = std::make_shared<Tweener>(duration, std::move(capture), std::move(apply));
  if (target) node->target = target->Token();
  Game::Current().Module<TweenManager>().Add(node);
  return Tween(std::move(node));
}

int Kill(const Object& target, bool complete) { return Game::Current().Module<TweenManager>().Kill(target, complete); }

std::size_t AliveCount() { return Game::Current().Module<TweenManager>().AliveCount(); }

}  // namespace Vessik::Engine::Tweens
