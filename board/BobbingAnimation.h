#pragma once
// An endless bob of its object: down by `distance` in `duration`, back up in
// `duration`, and again, from the world height it had when it started.
#include "platform/engine/Component.h"

namespace Vessik::Toys {

class BobbingAnimation : public Engine::Component {
 public:
  void OnStart() override;
  void OnDestroyed() override;

  void StartBobbing();

  float distance = 0.1f;  // world units
  float duration = 0.1f;  // seconds of game time per leg

 private:
  void MoveYTo(float y, void (BobbingAnimation::*next)());
  void BobUp();

  float _initialPosY = 0;
};

}  // namespace Vessik::Toys
