#pragma once
// The toy sound player of the rack board: one audio source, sounds gated by
// the sound switch at the moment they play.
#include "foundation/Settings.h"
#include "foundation/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Audio {

class ToyAudioController : public Core::Singleton<ToyAudioController> {
 public:
  static constexpr float SpawnerSoundDelay = 0.5f;  // seconds of real time

  void OnWake() override;

  // The pick sound once, at volume 0.4 and a pitch drawn from [minPitch, maxPitch].
  void PlayPickSound();
  // The spawner sound as the source's own clip, at volume 1 and pitch 1,
  // after SpawnerSoundDelay seconds of real time.
  void PlayToySpawnerSound();

  Engine::ObjectRef<Core::Settings> settings;           // authored
  Engine::ObjectRef<Engine::Audio::AudioClip> pickSound;  // authored
  Engine::ObjectRef<Engine::Audio::AudioClip> toySpawnerSound;  // authored
  float minPitch = 0.8f;
  float maxPitch = 1.3f;

 private:
  Engine::ObjectRef<Engine::Audio::AudioSource> _audioSource;  // on the same object
};

}  // namespace Vessik::Audio
