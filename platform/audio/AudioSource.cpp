/*
 * Tracks the sounds of one emitter by the real time at which each should end, without asking the
 * device. Play keeps one replaceable voice and PlayOnce appends to a list; both start through the
 * same helper, which stamps the end time. Stop clears them all, together with a delayed play that
 * still waits.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "platform/audio/AudioOutput.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Vessik::Engine::Audio {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playWhenEnabled(other.playWhenEnabled) {}

void AudioSource::OnEnabled() {
  if (playWhenEnabled) Play();
}

void AudioSource::OnDisabled() { Stop(); }

void AudioSource::Play() {
  if (!clip || !CanPlay()) return;
  if (main) StopIfOn(*main);
  main = Start(*clip, volume, loop);
}

void AudioSource::PlayAfter(float seconds) {
  if (!CanPlay()) return;
  // One wait at a time: a second call replaces the first.
  if (waitingPlay) CancelCall(*waitingPlay);
  waitingPlay = After(seconds, [this] {
    // Cleared before Play, so that a later Stop or PlayAfter does not cancel a call that has
    // already run.
    waitingPlay.reset();
    Play();
  }, TimeBase::Real);
}

void AudioSource::PlayOnce(const AudioClip& sound, float volumeScale) {
  if (!CanPlay()) return;
  // Ended voices are dropped here, which keeps the list from growing with every sound played.
  std::erase_if(sounds, [](const Voice& voice) { return !IsOn(voice); });
  sounds.push_back(Start(sound, volume * volumeScale, false));
}

void AudioSource::Stop() {
  if (waitingPlay) CancelCall(*waitingPlay);
  waitingPlay.reset();
  if (main) StopIfOn(*main);
  for (const Voice& voice : sounds) StopIfOn(voice);
  main.reset();
  sounds.clear();
}

bool AudioSource::IsPlaying() const {
  return (main && IsOn(*main)) || std::ranges::any_of(sounds, IsOn);
}

bool AudioSource::CanPlay() const {
  if (IsEnabledAndActive()) return true;
  Log::Warning("Can not play a disabled audio source {}", Name());
  return false;
}

AudioSource::Voice AudioSource::Start(const AudioClip& sound, float soundVolume, bool looping) {
  // A pitch of 0 or below would never end; the slowest rate stands in for it.
  float rate = std::max(pitch, MinimumPitch);
  // A clip of 0.2 s at pitch 2 ends 0.1 s from now; a looping voice stays on until it is stopped.
  double end = looping ? std::numeric_limits<double>::infinity() : Time::RealTimePrecise() + sound.length / rate;
  return {AudioOutput::Current().Play(sound, soundVolume, rate, looping), end};
}

bool AudioSource::IsOn(const Voice& voice) {
  // Frame times are sums of floats; this close to the end counts as the end.
  return Time::RealTimePrecise() + 1e-6 < voice.endTime;
}

void AudioSource::StopIfOn(const Voice& voice) {
  if (IsOn(voice)) AudioOutput::Current().Stop(voice.id);
}

}  // namespace Vessik::Engine::Audio
