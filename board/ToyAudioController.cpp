#include "board/ToyAudioController.h"

#include "platform/engine/Random.h"

namespace Vessik::Audio {

namespace {
constexpr float PickVolume = 0.4f;
}

void ToyAudioController::OnWake() {
  Singleton::OnWake();
  _audioSource = Owner().Get<Engine::Audio::AudioSource>();
}

void ToyAudioController::PlayPickSound() {
  if (!settings || !settings->IsSoundOn() || !_audioSource || !pickSound) return;
  if (_audioSource->volume != PickVolume) _audioSource->volume = PickVolume;
  _audioSource->pitch = Engine::Random::Between(minPitch, maxPitch);
  _audioSource->PlayOnce(*pickSound);
}

}  // namespace Vessik::Audio
