#pragma once
// A sound emitter on an object, playing through the audio output. `Play`
// starts `clip` from the start, replacing the clip it was playing;
// `PlayOnce` layers a clip over whatever plays. Sounds run on real time,
// so they go on and end while the game is paused: a sound lasts its clip's
// length divided by `pitch`, a looping `Play` until stopped. With
// `playWhenEnabled` the source plays whenever it is enabled; disabling it or its
// object stops all its sounds. A source that is not active and enabled
// plays nothing. Volume and pitch are read when a sound starts. `PlayAfter`
// starts `clip` after a wait of real time; stopping or disabling the source
// drops a play still waiting.
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::Engine::Audio {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  // A copy has the authored fields only: the original's sounds stay its own.
  AudioSource(const AudioSource& other);

  void OnEnabled() override;
  void OnDisabled() override;

  void Play();
  void PlayAfter(float seconds);
  // Plays `sound` once at volume × `volumeScale`, beside the other sounds.
  void PlayOnce(const AudioClip& sound, float volumeScale = 1);
  void Stop();  // every sound of this source
  bool IsPlaying() const;

  ObjectRef<AudioClip> clip;  // what Play plays; optional
  float volume = 1;           // 0 to 1
  float pitch = 1;            // playback-rate factor; below MinimumPitch plays at MinimumPitch
  static constexpr float MinimumPitch = 0.05f;
  bool loop = false;          // Play repeats `clip` until stopped
  bool playWhenEnabled = true;

 private:
  struct Voice {
    VoiceId id;
    double endTime;  // real seconds; infinite while looping
  };

  bool CanPlay() const;
  Voice Start(const AudioClip& sound, float soundVolume, bool looping);
  static bool IsOn(const Voice& voice);
  static void StopIfOn(const Voice& voice);

  std::optional<Voice> main;  // the voice of Play
  std::optional<TaskId> waitingPlay;  // the call of PlayAfter, until it runs
  std::vector<Voice> sounds;
};

}  // namespace Vessik::Engine::Audio
