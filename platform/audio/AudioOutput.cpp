/*
 * Gives each sound a voice id, counted up from 1, and passes it to the plugged device or, with
 * none, adds it to the record.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/Game.h"

namespace Vessik::Engine::Audio {

AudioOutput& AudioOutput::Current() { return Game::Current().Module<AudioOutput>(); }

VoiceId AudioOutput::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
  VoiceId voice = nextVoice++;
  if (device) {
    device->Start(voice, clip, volume, pitch, loop);
  } else {
    if (played.size() == RecordLimit) played.erase(played.begin());
    played.push_back({clip.Name(), volume, pitch});
  }
  return voice;
}

void AudioOutput::Stop(VoiceId voice) {
  if (device) device->Stop(voice);
}

// Destroys the device plugged in before; a null `plugged` makes the output silent and recording
// again.
void AudioOutput::PlugIn(std::unique_ptr<AudioDevice> plugged) { device = std::move(plugged); }

}  // namespace Vessik::Engine::Audio
