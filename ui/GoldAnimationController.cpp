/*
 * Makes one icon per unit of count and gives each its own sequence, which destroys the icon at the
 * end. A count of zero or less makes none.
 */
#include "ui/GoldAnimationController.h"

#include "platform/engine/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"

namespace Vessik::UI::Animations {

namespace Tw = Engine::Tweens;
using Engine::Random;

void GoldAnimationController::Init(std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    if (Random::Unit() < 0.5f && IsSoundOn() && audioSource && audioClip) audioSource->PlayOnce(*audioClip);
    auto* coin = CreateIcon();
    if (!coin) continue;
    coin->SetAnchoredPosition(GetAnchoredPosition(Random::PointInSphere()));
    glm::vec3 target = targetRect ? targetRect->Position() : glm::vec3(0);
    auto sequence = Tw::Sequence::Create();
    // The coin grows for 0.3 s and then flies for a random 0.6 to 0.9 s, so landings spread over
    // 0.9 to 1.2 s.
    sequence.Append(Tw::ScaleTo(*coin, 1.0f, 0.3f)).Append(Tw::MoveTo(*coin, target, Random::Between(0.6f, 0.9f)));
    // The callback tests this reference before destroying, in case the icon is already gone.
    Engine::ObjectRef<Engine::SceneObject> icon(&coin->Owner());
    sequence.SetTimeBase(Engine::TimeBase::Real).OwnedBy(coin->Owner()).WhenComplete([icon] {
      if (icon) Engine::Destroy(*icon);
    });
  }
}

}  // namespace Vessik::UI::Animations
