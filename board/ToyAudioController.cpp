/*
 * Plays the rack board's toy sounds through one shared audio source. Each play method first checks
 * the switch, the source and its clip, doing nothing if one is missing or off, then sets volume
 * and pitch itself because the previous sound may have left other values.
 */
#include "board/ToyAudioController.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace Vessik::Audio {

namespace {
constexpr float PickVolume = 0.4f;
constexpr float FullVolume = 1;
}  // namespace

void ToyAudioController::OnWake() {
  Singleton::OnWake();
  _audioSource = Owner().Get<Engine::Audio::AudioSource>();
}

void ToyAudioController::PlayPickSound() {
  if (!settings || !settings->IsSoundOn() || !_audioSource || !pickSound) return;
  if (_audioSource->volume != PickVolume) _audioSource->volume = PickVolume;
  // A new pitch for each pick keeps repeated picks from sounding identical.
  _audioSource->pitch = Engine::Random::Between(minPitch, maxPitch);
  _audioSource->PlayOnce(*pickSound);
}


void ToyAudioController::WellSoundPickSound() { PlayOnceAtFullVolume(wellSound); }

void ToyAudioController::HandSoundPickSound() { PlayOnceAtFullVolume(handSound); }

void ToyAudioController::PlayOnceAtFullVolume(const Engine::ObjectRef<Engine::Audio::AudioClip>& clip) {
  if (!settings || !settings->IsSoundOn() || !_audioSource || !clip) return;
  if (_audioSource->volume != FullVolume) _audioSource->volume = FullVolume;
  // Undoes the random pitch a pick may have left on the source.
  _audioSource->pitch = 1;
  _audioSource->PlayOnce(*clip);
}

void ToyAudioController::PlayToySpawnerSound() {
  if (!settings || !settings->IsSoundOn() || !_audioSource || !toySpawnerSound) return;
  if (_audioSource->volume != FullVolume) _audioSource->volume = FullVolume;
  _audioSource->pitch = 1;
  _audioSource->clip = toySpawnerSound;
  // The sound switch was tested above, at the call, and is not tested again when the delay ends.
  _audioSource->PlayAfter(SpawnerSoundDelay);
  Engine::Log::Info("PlayToySpawnerSound");
}

}  // namespace Vessik::Audio
