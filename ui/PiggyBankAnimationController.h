#pragma once
// The piggy-bank animation popup's handlers, called by the animation events
// of the piggy animator on the same object: the collect and fail sounds
// during it, and OpenRateUsPopup at its end. At the end the popup closes;
// every `rateUsLevelInterval` levels, until the player has rated the game,
// the rate-us popup comes first; either way the level-end popups follow
// (LevelEndPopupsRequested, heard by the level controller).
#include <string_view>

#include "economy/RemoteGameData.h"
#include "foundation/Settings.h"
#include "level/LevelProgress.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/AnimationEventListener.h"
#include "social/RateUs.h"
#include "ui/Popup.h"

namespace Vessik::UI {

class PiggyBankAnimationController : public Engine::Component, public Engine::Widgets::AnimationEventListener {
 public:
  bool OnAnimationEvent(std::string_view function) override;

  void PlayCollectSound();
  void PlayFailSound();
  void OpenRateUsPopup();
  void ShowRateUsPopup();
  void OpenClaimPopup();

  Engine::Event<> LevelEndPopupsRequested;  // the piggy step is over

  Engine::ObjectRef<Popup> piggyBankAnimationPopup;
  Engine::ObjectRef<Core::Settings> settings;
  Engine::ObjectRef<Engine::Audio::AudioSource> audioSource;
  Engine::ObjectRef<Engine::Audio::AudioClip> successClip;
  Engine::ObjectRef<Engine::Audio::AudioClip> failClip;
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;
  Engine::ObjectRef<Popup> rateUsPopup;
  Engine::ObjectRef<InAppReview::RateUs> rateUs;
  Engine::ObjectRef<Ads::RemoteGameData> remoteGameData;  // rateUsLevelInterval

 private:
  void PlayOnce(const Engine::ObjectRef<Engine::Audio::AudioClip>& clip);
  bool IsRateUsLevel() const;
};

}  // namespace Vessik::UI
