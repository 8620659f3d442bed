#pragma once
// Returns rack toys to the board: a toy flies from wherever it is to a
// random spawn point at its board size in 0.2 s of real time (so it moves
// while the game is paused); it takes touches again at once and falls
// under physics once it has landed on its point.
// Instance is the last one woken in the running game.
#include "board/GameZone.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Tavolin {

class TavolinZoneClear : public Engine::Component {
 public:
  static constexpr float ReturnSeconds = 0.2f;  // real time

  static TavolinZoneClear* Instance();
  void OnWake() override;

  void ClearTavolinZone(Engine::SceneObject& toy);

  Engine::ObjectRef<Toys::GameZone> gameZone;  // authored: spawnBounds
};

}  // namespace Vessik::Tavolin
