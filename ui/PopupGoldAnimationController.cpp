/*
 * Spawns a burst of coins that then look after themselves: each clone gets its own sequence, whose
 * completion destroys it. The controller keeps no list of coins, so a second burst can overlap the
 * first.
 */
#include "ui/PopupGoldAnimationController.h"

#include "platform/engine/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"

namespace Vessik::UI::Animations {

namespace Tw = Engine::Tweens;
using Engine::Random;
using Engine::Widgets::RectTransform;

void PopupGoldAnimationController::InitPopupGold(std::int32_t count) {
  if (animationPrefab) {
    // Read once per burst, so the coins do not follow a target that moves later.
    glm::vec3 target = targetRect ? targetRect->Position() : glm::vec3(0);
    for (std::int32_t i = 0; i < count; ++i) {
      Engine::SceneObject& coin = Engine::Instantiate(*animationPrefab, animationParent.Get());
      auto* rect = RectTransform::Of(coin.transform());
      if (!rect) {
        Engine::Destroy(coin);
        continue;
      }
      coin.SetActive(true);  // the template rests switched off
      rect->SetAnchoredPosition(Random::PointInCircle() * BurstRadius);
      rect->SetLocalScale(glm::vec3(0));
      Engine::ObjectRef<Engine::SceneObject> icon(&coin);
      // The random flight time spreads the arrivals between 0.9 and 1.2 seconds after the call.
      Tw::Sequence::Create()
          .Append(Tw::ScaleTo(*rect, 1.0f, 0.3f))
          .Append(Tw::MoveTo(*rect, target, Random::Between(0.6f, 0.9f)))
          .SetTimeBase(Engine::TimeBase::Real)
          .OwnedBy(coin)
          .WhenComplete([icon] {
            if (icon) Engine::Destroy(*icon);
          });
    }
  }
  // Stands outside the prefab check, so the clip also plays when no coin was made, as with a count
  // of 0.
  if (settings && settings->IsSoundOn() && audioSource && audioClip) audioSource->PlayOnce(*audioClip);
}

}  // namespace Vessik::UI::Animations
