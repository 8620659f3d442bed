#pragma once
// Where the sounds of a run with speakers go. The audio output owns its
// device and calls it on the main thread; a voice plays once (or, looping,
// until stopped) and stopping a voice that has ended does nothing.
#include <cstdint>

namespace Vessik::Engine::Audio {

class AudioClip;

using VoiceId = std::uint64_t;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // `volume` from 0 to 1; `pitch` scales the playback rate (and so the length).
  virtual void Start(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

}  // namespace Vessik::Engine::Audio
