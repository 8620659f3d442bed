/*
 * Keeps music going by polling: the start and each frame call MusicPlay, which does nothing while
 * a clip plays or music is off. A change of the setting acts directly, through the subscription.
 * Both ways draw with DrawClip, which prepares the source but leaves Play to its caller.
 */
#include "ui/AudioListController.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void AudioListController::OnWake() {
  _audioSource = Owner().Get<Engine::Audio::AudioSource>();
  // Missing user data counts as another edition; the early return also spares those editions the
  // warnings below.
  if (!userData || userData->GameType() != Enums::GameType::Palomir) {
    Owner().SetActive(false);
    return;
  }
  if (!_audioSource) Engine::Log::Warning("AudioListController on {}: no audio source on its object; no music plays", Owner().Name());
  if (_audioClips.empty()) Engine::Log::Warning("AudioListController on {}: no music clips; no music plays", Owner().Name());
}

void AudioListController::OnEnabled() {
  if (settings) {
    musicHeard = settings->MusicSettingChange.Subscribe(*this, [this](bool isOn) { MusicSettingValueChange(isOn); });
  }
}

void AudioListController::OnStart() { MusicPlay(); }

void AudioListController::OnFrame() { MusicPlay(); }

void AudioListController::MusicPlay() {
  if (!settings || !settings->IsMusicOn() || !_audioSource || _audioSource->IsPlaying()) return;
  PlayRandomClip();
}

void AudioListController::MusicStop() {
  if (_audioSource) _audioSource->Stop();
}

void AudioListController::MusicSettingValueChange(bool isOn) {
  if (!_audioSource) return;
  if (!isOn) {
    MusicStop();
    return;
  }
  // A source already playing a clip skips the draw; an idle one needs a clip before Play.
  if ((!_audioSource->IsPlaying() || !_audioSource->clip) && !DrawClip()) return;
  _audioSource->Play();
}

void AudioListController::PlayRandomClip() {
  if (DrawClip()) _audioSource->Play();
}

bool AudioListController::DrawClip() {
  if (_audioClips.empty()) return false;
  // The upper bound is excluded: three clips give indices 0 to 2. The empty check above keeps the
  // range from being empty.
  const auto& drawn = _audioClips[Engine::Random::RangeExclusive(0, static_cast<int>(_audioClips.size()))];
  if (!drawn) return false;
  _audioSource->clip = drawn;
  _audioSource->loop = false;
  return true;
}

}  // namespace Vessik::UI
