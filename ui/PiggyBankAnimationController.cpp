/*
 * Turns named animation events into sounds and carries the piggy step to its end. OpenRateUsPopup
 * hides the piggy popup and then reaches OpenClaimPopup either directly or through the rate-us
 * popup. OpenClaimPopup only raises an event, so what follows is up to its subscribers.
 */
#include "ui/PiggyBankAnimationController.h"

#include "ui/PopupManager.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {


bool PiggyBankAnimationController::OnAnimationEvent(std::string_view function) {
  if (function == "PlayCollectSound") {
    PlayCollectSound();
  } else if (function == "PlayFailSound") {
    PlayFailSound();
  } else if (function == "OpenRateUsPopup") {
    OpenRateUsPopup();
  } else {
    // Tells the caller that the name has no handler here; names must match these strings exactly.
    return false;
  }
  return true;
}

void PiggyBankAnimationController::PlayOnce(const Engine::ObjectRef<Engine::Audio::AudioClip>& clip) {
  if (settings && settings->IsSoundOn() && audioSource && clip) audioSource->PlayOnce(*clip);
}

void PiggyBankAnimationController::PlayCollectSound() { PlayOnce(successClip); }

void PiggyBankAnimationController::PlayFailSound() { PlayOnce(failClip); }

bool PiggyBankAnimationController::IsRateUsLevel() const {
  // A missing rateUs counts as not yet rated, while missing progress or remote data rules the
  // popup out.
  if (!levelProgress || !remoteGameData || (rateUs && rateUs->IsAlreadyRateUs())) return false;
  std::int32_t interval = remoteGameData->RateUsLevelInterval();
  std::int32_t level = levelProgress->CurrentLevel();
  // With an interval of 5, levels 5 and 10 qualify and 7 does not. The interval is tested first
  // because a remainder by zero is undefined.
  return interval > 0 && level > 0 && level % interval == 0;
}

void PiggyBankAnimationController::OpenRateUsPopup() {
  if (auto* popups = PopupManager::Instance()) popups->Hide(piggyBankAnimationPopup.Get());
  if (IsRateUsLevel()) {
    ShowRateUsPopup();
  } else {
    OpenClaimPopup();
  }
}

void PiggyBankAnimationController::ShowRateUsPopup() {
  auto* popups = PopupManager::Instance();
  if (!popups) return;
  popups->Show(rateUsPopup.Get(), [this] { OpenClaimPopup(); }, [this] { OpenClaimPopup(); },
               PopupSortingOrder::Default);
}

void PiggyBankAnimationController::OpenClaimPopup() { LevelEndPopupsRequested.Invoke(); }

}  // namespace Vessik::UI
