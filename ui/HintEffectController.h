#pragma once
// The hint's sound: each use of the hint power-up plays the clip once on the
// component's own audio source, when the player's sound is on.
#include "economy/PowerUp.h"
#include "foundation/Settings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"

namespace Vessik::UI {

class HintEffectController : public Engine::Component {
 public:
  void OnWake() override;
  void OnStart() override;
  void OnDestroyed() override;

  void OnHint();

  Engine::ObjectRef<Economy::PowerUp> hintPowerUp;  // optional
  Engine::ObjectRef<Engine::Audio::AudioClip> audioClip;
  Engine::ObjectRef<Core::Settings> settings;

 private:
  Engine::ObjectRef<Engine::Audio::AudioSource> _audioSource;
  Engine::Connection used;
};

}  // namespace Vessik::UI
