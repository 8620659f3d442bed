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
  // The well-done and hand sounds of the well-done banner, once each, at volume 1 and pitch 1.
  void WellSoundPickSound();
  void HandSoundPickSound();
  // The spawner sound as the source's own clip, at volume 1 and pitch 1,
  // after SpawnerSoundDelay seconds of real time.
  void PlayToySpawnerSound();

  Engine::ObjectRef<Core::Settings> settings;           // authored
  Engine::ObjectRef<Engine::Audio::AudioClip> pickSound;  // authored
  Engine::ObjectRef<Engine::Audio::AudioClip> toySpawnerSound;  // authored
  Engine::ObjectRef<Engine::Audio::AudioClip> wellSound;  // authored
  Engine::ObjectRef<Engine::Audio::AudioClip> handSound;  // authored
  float minPitch = 0.8f;
  float maxPitch = 1.3f;

 private:
  void PlayOnceAtFullVolume(const Engine::ObjectRef<Engine::Audio::AudioClip>& clip);

  Engine::ObjectRef<Engine::Audio::AudioSource> _audioSource;  // on the same object
};

}  // namespace Vessik::Audio
