/*
 * Plays voices through SDL_mixer. Start gets a clip's samples from SoundOf, which synthesises and
 * resamples them on first use and keeps them until the device is destroyed, then plays them on a
 * free channel and notes the voice there. Stop finds the channel again by that note.
 */
#include "platform/audio/MixerDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/AudioClip.h"

namespace Vessik::Engine::Audio {

// The chunk points into `samples` without copying them, so the vector must not change or go away
// while the chunk exists.
struct MixerDevice::Sound {
  std::vector<std::int16_t> samples;  // stereo, interleaved, at the clip's sample rate
  Mix_Chunk* chunk = nullptr;
  ~Sound() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

namespace {
// The system's sound libraries write their own complaints to the standard
// error while a device is looked for; the game says what matters in one
// warning instead. Standard error goes to nothing for the life of this object.
class QuietStandardError {
 public:
  QuietStandardError() {
    // Flushed before the switch, so text already buffered still reaches the real standard error.
    std::fflush(stderr);
    saved = ::dup(STDERR_FILENO);
    int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved < 0) return;
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved = -1;
};

// Opens the device; false with `error` set when there is none.
bool OpenDevice(std::string& error) {
  QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // Allowing no changes keeps the mixer at this exact format, which the raw samples of SoundOf
  // rely on: they are loaded without conversion.
  if (Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}
}  // namespace

std::unique_ptr<AudioDevice> MixerDevice::Open(std::string& error) {
  if (!OpenDevice(error)) return nullptr;
  Mix_AllocateChannels(Channels);
  return std::unique_ptr<AudioDevice>(new MixerDevice());
}

MixerDevice::~MixerDevice() {
  // The order matters: channels stop before their chunks are freed, and the chunks are freed while
  // the mixer is still open.
  Mix_HaltChannel(-1);
  sounds.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerDevice::Sound& MixerDevice::SoundOf(const AudioClip& clip, float pitch) {
  // Pitch 1.237 becomes 124; the floor of 1 keeps `step` above zero.
  int hundredths = std::max(1, static_cast<int>(std::lround(pitch * 100)));
  auto& sound = sounds[{clip.Name(), hundredths}];
  if (sound) return *sound;
  sound = std::make_unique<Sound>();
  auto source = clip.Samples();
  const double step = hundredths / 100.0;
  // At pitch 1.5, 8820 source samples give 5880 frames, and frame 3 reads at 4.5, halfway between
  // samples 4 and 5.
  const auto frames = static_cast<std::size_t>(static_cast<double>(source.size()) / step);
  sound->samples.reserve(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    double at = static_cast<double>(i) * step;
    auto low = static_cast<std::size_t>(at);
    double t = at - static_cast<double>(low);
    // The clamp repeats the last sample where `low + 1` would run past the end.
    float a = source[std::min(low, source.size() - 1)], b = source[std::min(low + 1, source.size() - 1)];
    auto value = static_cast<std::int16_t>(std::lround(std::clamp(a + (b - a) * t, -1.0, 1.0) * 32767));
    sound->samples.push_back(value);
    sound->samples.push_back(value);
  }
  if (!sound->samples.empty()) {
    sound->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                                     static_cast<Uint32>(sound->samples.size() * sizeof(std::int16_t)));
  }
  return *sound;
}

void MixerDevice::Start(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop) {
  Sound& sound = SoundOf(clip, pitch);
  // A clip without samples has no chunk and takes no channel.
  if (!sound.chunk) return;
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0 || channel >= Channels) return;  // every channel busy: this one is not heard
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, sound.chunk, loop ? -1 : 0) < 0) return;
  channelVoices[channel] = voice;
}

void MixerDevice::Stop(VoiceId voice) {
  for (int channel = 0; channel < Channels; ++channel) {
    // A channel keeps its voice's id after the sound ends, until another voice overwrites it, so
    // stopping an ended voice never cuts off its successor. 0 marks a channel with no voice.
    if (channelVoices[channel] != voice) continue;
    if (Mix_Playing(channel)) Mix_HaltChannel(channel);
    channelVoices[channel] = 0;
  }
}

}  // namespace Vessik::Engine::Audio
