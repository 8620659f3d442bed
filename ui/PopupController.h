#pragma once
// One popup: sits on the popup's canvas object (enabled = visible) and
// answers to its key. Shown with a positive and a negative action, which it
// wires to its two buttons on every opening: the code-added listeners of each
// button are replaced by one that runs the action, while the scene-bound ones
// stay; pressing a button never closes the popup by itself. Once a closing
// starts (Hide, SimpleClose) the actions no longer run, until the next opening,
// except in the frame a Hide began: a close button bound to Close (scene-bound
// listeners run first) still runs its action on the tap that closes.
//
// States: hidden (canvas off, sorting order -1, panel at normal scale),
// opening (panel growing), open, closing (panel shrinking, canvas still on).
// Show acts only when hidden; Hide in every state; SimpleShow goes straight
// to open from any state, stopping a running animation without its
// completion. The animations run on real time, so they play while the game
// is paused. With the player's sound switch on, the show and hide sounds play
// once on the popup's own audio source (SimpleShow has none); a missing
// clip, source or settings asset plays nothing.
#include <functional>

#include <glm/vec3.hpp>

#include "foundation/Settings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/Popup.h"

namespace Vessik::UI {

class PopupController : public Engine::Component {
 public:
  using Action = std::function<void()>;

  // Takes its canvas and hides it at sorting order -1; takes its object's
  // audio source and keeps it from playing on wake or looping.
  void OnWake() override;

  // Animated opening; ignored (actions dropped) while the canvas is enabled.
  void Show(Action positiveButtonCallback, Action negativeButtonCallback, int sortingOrder);
  // Opening without animation, at sorting order 99.
  void SimpleShow(Action positiveButtonCallback, Action negativeButtonCallback);
  // Animated closing; `isSoundPlay` asks for the hide sound.
  void Hide(bool isSoundPlay);
  // Hide with sound, unless an input field is present and empty.
  void Close();
  // Switches the canvas off at once: no event, no animation, order and scale untouched.
  void SimpleClose();
  const UI::Popup* Popup() const { return popup.Get(); }
  // Open and not closing.
  bool IsShown() const { return _canvas && _canvas->IsEnabled() && !_closing; }

  Engine::Event<> PopupShownEnd;    // the opening animation finished (at once for SimpleShow)
  Engine::Event<> PopupShownStart;  // an animated opening started
  Engine::Event<> OnPopupHide;      // a closing started

  Engine::ObjectRef<UI::Popup> popup;                  // the key
  Engine::ObjectRef<Engine::Widgets::RectTransform> panel;  // scaled by the animations
  float animationDuration = 0.2f;                     // seconds of real time
  Engine::ObjectRef<Core::Settings> settings;          // its sound switch gates both sounds
  Engine::ObjectRef<Engine::Audio::AudioClip> showSound;  // optional
  Engine::ObjectRef<Engine::Audio::AudioClip> hideSound;  // optional
  Engine::ObjectRef<ButtonWithJumpAnimation> positiveButton;  // optional
  Engine::ObjectRef<ButtonWithJumpAnimation> negativeButton;  // optional
  Engine::ObjectRef<Engine::Widgets::InputField> input;       // optional: when empty, Close is refused
  glm::vec3 _minimizedPanelScale{0.001f};  // grown from and shrunk to
  glm::vec3 _normalPanelScale{1.0f};

 private:
  void Rewire(const Engine::ObjectRef<ButtonWithJumpAnimation>& button, Action action);
  void ScalePanel(glm::vec3 scale, std::function<void()> done);
  void SetSortingOrder(int order);
  void PlaySound(const Engine::ObjectRef<Engine::Audio::AudioClip>& sound);

  Engine::ObjectRef<Engine::Audio::AudioSource> _audioSource;
  Engine::ObjectRef<Engine::Widgets::Canvas> _canvas;
  Engine::Tweens::Tween _panelAnimation;  // the running opening or closing
  bool _closing = false;                  // closing or closed: the actions are disarmed
  long _closingSince = -1;                // frame the closing began; -1: at once (SimpleClose)
};

}  // namespace Vessik::UI
