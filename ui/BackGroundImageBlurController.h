#pragma once
// Blurs the main menu's background away from home (Palomir): the blurred
// copy's canvas group fades in on the shop and leaderboard pages and out at
// home. Real time.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"

namespace Vessik::UI {

class BackGroundImageBlurController : public Engine::Component {
 public:
  void OnDestroyed() override;

  void SetAlpha(int pageIndex);
  void FadeTo(float alpha);

  Engine::ObjectRef<Engine::Widgets::CanvasGroup> imageCanvasGroup;
  float duration = 0.5f;  // real seconds

 private:
  Engine::Tweens::Sequence _sequence;
};

}  // namespace Vessik::UI
