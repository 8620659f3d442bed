#pragma once
// The popup registry: opens and closes the popups registered under a key.
// There is no queue and no stack: open popups overlap, and the sorting order
// given on opening decides which lies on top. The manager owns no popup; its
// list refers to the controllers in the scenes.
#include <string>
#include <vector>

#include "foundation/Settings.h"
#include "foundation/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ParticleEffect.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

class PopupManager : public Core::Singleton<PopupManager> {
 public:
  using Action = PopupController::Action;

  // Opens the first controller in list order under `popup`; none: logs
  // "Can not find pop up by type " and the key's name, and nothing opens.
  void Show(const Popup* popup, Action positiveButtonCallback, Action negativeButtonCallback, int sortingOrder);
  // Hides, with sound, every controller under `popup`; then switches the confetti off.
  void Hide(const Popup* popup);
  // SimpleShow on every controller under `popup`.
  void SimpleShow(const Popup* popup, Action positiveButtonCallback, Action negativeButtonCallback);
  // The first controller in list order under `popup`, or null.
  PopupController* GetPopupController(const Popup* popup) const;
  // Switches the confetti on and plays it from the start; it runs until the
  // next Hide. With sound on, plays the confetti clip once.
  void PlayConfetti();

  // Keys shared by several screens.
  Engine::ObjectRef<Popup> levelClearPopup;
  Engine::ObjectRef<Popup> unlockedToysPopup;
  Engine::ObjectRef<Popup> claimStarPopup;
  Engine::ObjectRef<Popup> oldClaimStarPopup;
  Engine::ObjectRef<Popup> piggyBankAnimationPopup;
  Engine::ObjectRef<Popup> piggyBankPopup;
  Engine::ObjectRef<Popup> powerUpChoicePopup;
  Engine::ObjectRef<Popup> starChestOpenPopup;
  Engine::ObjectRef<Popup> levelChestOpenPopup;
  Engine::ObjectRef<Popup> disableTouchPanel;
  Engine::ObjectRef<Core::Settings> settings;  // its sound switch gates the confetti clip
  Engine::ObjectRef<Engine::Widgets::ParticleEffect> confetti;  // on its own scene object
  Engine::ObjectRef<Engine::Audio::AudioClip> confettiClip;      // optional
  Engine::ObjectRef<Engine::Audio::AudioSource> confettiAudioSource;  // optional
  std::vector<Engine::ObjectRef<PopupController>> popupControllers;  // authored with the scene

 private:
  std::vector<PopupController*> ControllersOf(const Popup* popup) const;
};

}  // namespace Vessik::UI
