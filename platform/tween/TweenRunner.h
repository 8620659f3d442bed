#pragma once
// The running tweens of one game (a module: Game::Module<TweenRunner>()).
// In the tween phase of every frame each playing tween advances by its time
// base's frame time, in order of creation; tweens made during that phase
// first move in the next frame. Ended with the game, after every object,
// without running any callback.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/tween/TweenNode.h"

namespace Vessik::Engine {
class Game;
}  // namespace Vessik::Engine

namespace Vessik::Engine::Tweens {

class TweenRunner : public Object {
 public:
  explicit TweenRunner(Game& game);
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  void Add(std::shared_ptr<TweenNode> tween);
  // Kills every tween whose target is `target`, nested ones included;
  // returns how many.
  int Kill(const Object& target, bool complete);
  std::size_t AliveCount() const;

 private:
  void Advance();

  Game& game;
  std::vector<std::shared_ptr<TweenNode>> tweens;  // not nested, in order of creation
  Connection phase;
};

}  // namespace Vessik::Engine::Tweens
