#pragma once
// The music playlist, played only in the Palomir edition: in the others its
// object switches itself off when it wakes. While the music switch is on and
// nothing plays, it starts a clip drawn at random from its list (the same
// one may come twice), once, without looping: when a clip ends the next
// starts in the following frame. Switching music off stops it at once;
// switching it on starts a clip. No clips: a warning, and silence.
#include <vector>

#include "foundation/Settings.h"
#include "foundation/UserData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::UI {

class AudioListController : public Engine::Component {
 public:
  void OnWake() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnFrame() override;

  void MusicPlay();
  void MusicStop();
  void MusicSettingValueChange(bool isOn);

  Engine::ObjectRef<Core::Settings> settings;
  Engine::ObjectRef<Core::UserData> userData;
  std::vector<Engine::ObjectRef<Engine::Audio::AudioClip>> _audioClips;  // authored with the scene

 private:
  // Sets a clip drawn from the list, not looping; false when there is none.
  bool DrawClip();
  void PlayRandomClip();

  Engine::ObjectRef<Engine::Audio::AudioSource> _audioSource;  // on its own object
  Engine::Connection musicHeard;
};

}  // namespace Vessik::UI
