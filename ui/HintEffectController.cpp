/*
 * Ties a power-up's use event to a one-shot sound: waking finds the audio source, starting
 * subscribes and destruction disconnects.
 */
#include "ui/HintEffectController.h"

#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void HintEffectController::OnWake() { _audioSource = Owner().Get<Engine::Audio::AudioSource>(); }

void HintEffectController::OnStart() {
  if (hintPowerUp) used = hintPowerUp->OnUse.Subscribe(*this, [this] { OnHint(); });
}

void HintEffectController::OnDestroyed() { used.Disconnect(); }

// The sound setting is read at the moment of use, so a change counts from the next hint; a missing
// reference means silence.
void HintEffectController::OnHint() {
  if (settings && settings->IsSoundOn() && _audioSource && audioClip) _audioSource->PlayOnce(*audioClip);
}

}  // namespace Vessik::UI
