/*
 * Each leg of the motion is its own tween, and its completion starts the opposite leg, so the two
 * methods call each other through MoveYTo without end. Both targets come from the height read once
 * in OnStart, so errors do not add up over the legs.
 */
#include "board/BobbingAnimation.h"

#include <glm/vec3.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Vessik::Toys {

void BobbingAnimation::OnStart() {
  _initialPosY = transform().Position().y;
  StartBobbing();
}

// The tween's callbacks hold the transform by plain reference, so they must stop before it goes.
void BobbingAnimation::OnDestroyed() { Engine::Tweens::Kill(transform()); }

void BobbingAnimation::StartBobbing() { MoveYTo(_initialPosY - distance, &BobbingAnimation::BobUp); }

void BobbingAnimation::BobUp() { MoveYTo(_initialPosY, &BobbingAnimation::StartBobbing); }

void BobbingAnimation::MoveYTo(float y, void (BobbingAnimation::*next)()) {
  Engine::Transform& moved = transform();
  Engine::ObjectRef<BobbingAnimation> self = this;
  Engine::Tweens::Animate<float>([&moved] { return moved.Position().y; },
                                 [&moved](float value) {
                                   // Reads x and z afresh, so other movement on those axes
                                   // survives.
                                   glm::vec3 at = moved.Position();
                                   moved.SetPosition({at.x, value, at.z});
                                 },
                                 y, duration, &moved)
      .WhenComplete([self, next] {
        if (self) (self.Get()->*next)();
      });
}

}  // namespace Vessik::Toys
