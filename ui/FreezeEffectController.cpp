/*
 * Drives the frost images from the countdown and the sound from the power-up, through two
 * subscriptions that do not depend on each other. OnWake gathers the images once, so those added
 * later are not covered. OnStart then applies the unfrozen state itself, before any event.
 */
#include "ui/FreezeEffectController.h"

#include "level/LevelTimeManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"

namespace Vessik::UI {

void FreezeEffectController::OnWake() {
  _audioSource = Owner().Get<Engine::Audio::AudioSource>();
  for (auto* image : Owner().FindAllInChildren<Engine::Widgets::Image>()) _images.emplace_back(image);
}

void FreezeEffectController::OnStart() {
  if (freezePowerUp) used = freezePowerUp->OnUse.Subscribe(*this, [this] { OnFreeze(); });
  if (auto* timer = Levels::LevelTimeManager::Instance()) {
    frozen = timer->FreezeStateChanged.Subscribe(*this, [this](bool isFrozen) { OnFreezeStateChanged(isFrozen); });
  }
  OnFreezeStateChanged(false);
}

void FreezeEffectController::OnDestroyed() {
  used.Disconnect();
  frozen.Disconnect();
}

void FreezeEffectController::OnFreezeStateChanged(bool isFrozen) {
  for (auto& image : _images) {
    if (!image) continue;
    // Every tick of a freeze repeats the state: a fade under way goes on.
    if (isFrozen && image->IsEnabled()) continue;
    image->SetEnabled(isFrozen);
    // Without fadeIn the enabled flag is the whole effect and the authored alpha stays untouched.
    if (!fadeIn) continue;
    // A fade-in cut short by the thaw would otherwise go on raising the alpha after it is set to 0
    // below.
    Engine::Tweens::Kill(*image);
    if (isFrozen) {
      Engine::Tweens::FadeTo(*image, maxAlpha, fadeInDuration);
    } else {
      // This is also the value from which the next fade-in climbs.
      image->color.a = 0;
    }
  }
}

void FreezeEffectController::OnFreeze() {
  if (settings && settings->IsSoundOn() && _audioSource && audioClip) _audioSource->PlayOnce(*audioClip);
}

}  // namespace Vessik::UI
