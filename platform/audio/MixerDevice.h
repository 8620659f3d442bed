#pragma once
// The speakers of a windowed run, through the system's sound mixer: each
// voice plays on a mixing channel of its own, its clip synthesised once per
// clip and pitch (pitch resamples, so a higher pitch is also shorter).
// Headless runs never open it; a windowed one opens it off the main thread
// (MixerDeviceOpening) and then calls it on the main thread only.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace Vessik::Engine::Audio {

class MixerDevice : public AudioDevice {
 public:
  static constexpr int Channels = 32;  // voices at once; a voice beyond them is not heard

  // Opens the system's device, on any thread; null, with `error` set, where
  // none opens. The sound libraries' own complaints are not shown.
  static std::unique_ptr<AudioDevice> Open(std::string& error);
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
