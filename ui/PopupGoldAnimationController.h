#pragma once
// Coins inside a popup: InitPopupGold bursts `count` coins within 100 units
// of the parent's centre, each grows in 0.3 s and then flies to the target
// in 0.6 to 0.9 s and is destroyed; all on real time, so they play while the
// game is paused. The clip plays once, when the player's sound is on.
#include <cstdint>

#include "foundation/Settings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::UI::Animations {

class PopupGoldAnimationController : public Engine::Component {
 public:
  static constexpr float BurstRadius = 100;  // canvas units

  void InitPopupGold(std::int32_t count);

  Engine::ObjectRef<Engine::SceneObject> animationPrefab;  // one coin, with a rectangle
  Engine::ObjectRef<Engine::Widgets::RectTransform> animationParent;
  Engine::ObjectRef<Engine::Widgets::RectTransform> targetRect;
  Engine::ObjectRef<Engine::Audio::AudioSource> audioSource;
  Engine::ObjectRef<Engine::Audio::AudioClip> audioClip;  // optional
  Engine::ObjectRef<Core::Settings> settings;             // its sound switch gates the clip
};

}  // namespace Vessik::UI::Animations
