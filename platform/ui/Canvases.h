#pragma once
// The enabled canvases of a game (a module: Game::Module<Canvases>()), and
// the order they are drawn and hit in. Owns the interface ray caster and
// keeps it registered with the game's pointer ray casters while it lives.
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/ui/CanvasPicker.h"

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Widgets {

class Canvas;

class Canvases {
 public:
  explicit Canvases(Game& game);
  ~Canvases();
  Canvases(const Canvases&) = delete;
  Canvases& operator=(const Canvases&) = delete;

  // Adding raises the canvas above the others of its order.
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void Raise(Canvas& canvas);

  // Enabled root canvases, bottom first.
  std::vector<Canvas*> RootsBottomFirst() const;

 private:
  Game& game;
  std::vector<ObjectRef<Canvas>> enabled;
  long raises = 0;
  CanvasPicker picker;
};

}  // namespace Vessik::Engine::Widgets
