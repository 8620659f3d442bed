#pragma once
// The endless turn of a showcase toy about the world's up axis, one full turn
// per `turnDuration` on real time, so it keeps turning while the game is paused.
#include "platform/engine/Component.h"

namespace Vessik::Toys {

class ShowcaseRotator : public Engine::Component {
 public:
  void OnDestroyed() override;

  void Init();
  void Rotate();

  float turnDuration = 4;  // seconds per turn
};

}  // namespace Vessik::Toys
