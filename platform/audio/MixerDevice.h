#pragma once
// The speakers of a windowed run, through the system's sound mixer: each
// voice plays on a mixing channel of its own, its clip synthesised once per
// clip and pitch (pitch resamples, so a higher pitch is also shorter).
// Headless runs never open it.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace Vessik::Engine::Audio {

class AudioOutput;

class MixerDevice : public AudioDevice {
 public:
  static constexpr int Channels = 32;  // voices at once; a voice beyond them is not heard

  // Plugs a device into `output`; where no device opens, the output stays
  // silent and recording, with one warning. True when a device is plugged in.
  static bool PlugInto(AudioOutput& output);
  ~MixerDevice() override;

  void Start(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop) override;
  void Stop(VoiceId voice) override;

 private:
  struct Sound;
  MixerDevice() = default;
  Sound& SoundOf(const AudioClip& clip, float pitch);

  std::map<std::pair<std::string, int>, std::unique_ptr<Sound>> sounds;  // by clip name and pitch in hundredths
  std::vector<VoiceId> channelVoices = std::vector<VoiceId>(Channels, 0);
};

}  // namespace Vessik::Engine::Audio
