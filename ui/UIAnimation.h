#pragma once
// The per-scene manager of reward flights: one registered instance, whichever
// scene variant it is. The base shows nothing; each scene's variant
// implements the flights it uses. Every flight runs on real time, so it
// plays while the game is paused.
#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "foundation/Settings.h"
#include "foundation/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::UI::Animations {

class UIAnimation : public Core::Singleton<UIAnimation> {
 public:
  using Action = std::function<void()>;

  // Takes its audio source and its own rectangle (the canvas area).
  void OnStart() override;

  // Gold coins fly to the gold counter.
  virtual void Init(std::int32_t count) {}
  // Stars burst from a merge at `mergePosition` (world) and fly to the star counter.
  virtual void InitComboStars(std::int32_t count, glm::vec3 mergePosition) {}
  // Stars fly to the star counter, from the timer when `isTimerAnim`; then
  // `onAnimationComplete` runs.
  virtual void InitClaimStars(std::int32_t count, Action onAnimationComplete, bool isTimerAnim) {}

  // A world position seen by the main camera, inside the canvas area around its centre.
  glm::vec2 GetAnchoredPosition(glm::vec3 world) const;

  Engine::ObjectRef<Engine::Audio::AudioClip> audioClip;            // optional
  Engine::ObjectRef<Core::Settings> settings;                       // its sound switch gates the clip
  Engine::ObjectRef<Engine::SceneObject> animationPrefab;           // one flying icon, with a rectangle
  Engine::ObjectRef<Engine::Widgets::RectTransform> targetRect;     // the counter the icons fly to
  Engine::ObjectRef<Engine::Widgets::RectTransform> animationParent;  // where icons are made

 protected:
  bool IsSoundOn() const { return settings && settings->IsSoundOn(); }
  // A new icon under animationParent, switched on at scale zero (the
  // template may rest switched off), or null without a rectangle transform.
  Engine::Widgets::RectTransform* CreateIcon() const;

  Engine::ObjectRef<Engine::Widgets::RectTransform> _canvasRect;  // its own rectangle
  Engine::ObjectRef<Engine::Audio::AudioSource> audioSource;      // its own
};

}  // namespace Vessik::UI::Animations
