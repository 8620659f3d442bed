#pragma once
// The frost overlay of the freeze power-up: every image under the component
// is on exactly while the countdown is frozen; with fadeIn an image switched
// on fades to maxAlpha over fadeInDuration (game time) and one switched off
// is transparent at once. Each use of the freeze power-up plays the clip
// once, when the player's sound is on. It starts unfrozen.
#include <vector>

#include "economy/PowerUp.h"
#include "foundation/Settings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"

namespace Vessik::UI {

class FreezeEffectController : public Engine::Component {
 public:
  void OnWake() override;
  void OnStart() override;
  void OnDestroyed() override;

  void OnFreezeStateChanged(bool isFrozen);
  void OnFreeze();

  bool fadeIn = false;
  float maxAlpha = 1;
  float fadeInDuration = 1;  // seconds of game time
  Engine::ObjectRef<Economy::PowerUp> freezePowerUp;  // optional
  Engine::ObjectRef<Engine::Audio::AudioClip> audioClip;
  Engine::ObjectRef<Core::Settings> settings;

 private:
  Engine::ObjectRef<Engine::Audio::AudioSource> _audioSource;
  std::vector<Engine::ObjectRef<Engine::Widgets::Image>> _images;
  Engine::Connection used;
  Engine::Connection frozen;  // the countdown's FreezeStateChanged, when it exists as this starts
};

}  // namespace Vessik::UI
