#pragma once
// The game's sound output, a platform module of the running game. It is
// silent until a device is plugged in, and headless runs and tests never
// plug one in. While silent it plays nothing and keeps nothing of a sound
// but a bounded record of the newest sounds started, in order, so tests can
// check what the game would have played while a long session's memory
// stays flat.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace Vessik::Engine::Audio {

class AudioOutput {
 public:
  struct PlayedSound {
    std::string clip;  // the clip's asset name
    float volume;
    float pitch;
    bool operator==(const PlayedSound&) const = default;
  };

  // The running game's output.
  static AudioOutput& Current();

  // Starts a voice of `clip`; its id stops it. See AudioDevice::Start.
  VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop);
  void Stop(VoiceId voice);

  // From then on every voice goes to `device`, and nothing more is recorded.
  void PlugIn(std::unique_ptr<AudioDevice> device);
  bool IsSilent() const { return device == nullptr; }

  // The newest RecordLimit sounds started while silent, oldest first.
  static constexpr std::size_t RecordLimit = 1024;
  const std::vector<PlayedSound>& Played() const { return played; }
  void ClearPlayed() { played.clear(); }

 private:
  std::unique_ptr<AudioDevice> device;
  std::vector<PlayedSound> played;
  VoiceId nextVoice = 1;
};

}  // namespace Vessik::Engine::Audio
