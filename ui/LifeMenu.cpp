/*
 * Both ways to more lives end alike: the lives are credited, the popup closes and a running level
 * restarts. The purchase does this within one call, while the video does it in callbacks that
 * first check whether the menu still exists.
 */
#include "ui/LifeMenu.h"

#include "economy/AdsManager.h"
#include "foundation/analytics/EventSender.h"
#include "level/GameplayManager.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void LifeMenu::OnWake() { popupController = Owner().Get<PopupController>(); }

void LifeMenu::BuyFullLives() {
  // A balance equal to the price is enough: 125 gold pays a cost of 125. A missing gold or life
  // resource counts as not bought.
  bool bought = gold && life && gold->Amount() >= fullLivesCost;
  if (bought) {
    if (freeLifeLog) freeLifeLog->SetLastLifeConsumedDateTime(Engine::Clock::NowUtc());
    gold->Decrease(fullLivesCost);
    life->Increase(FullLives);
    Analytics::EventSender::Send("get_5_lives");
  }
  Close();
  if (bought) RestartLevelWhenInALevel();
}

void LifeMenu::ShowRewardedAdToAddLife() {
  // The visible circle doubles as the busy flag.
  if (loadingCircle && loadingCircle->IsActiveSelf()) return;  // one video at a time
  auto* ads = Ads::AdsManager::Instance();
  if (!ads) {
    Engine::Log::Warning("LifeMenu on {}: no AdsManager, the life video is not shown", Owner().Name());
    return;
  }
  // Shown before the request, so that a callback arriving at once hides it instead of being
  // overtaken by it.
  ShowLoadingCircle(true);
  Engine::ObjectRef<LifeMenu> self = this;
  ads->ShowVideoAds(
      Enums::RewardedVideoType::home_extralife_rewarded,
      [self] {
        if (!self) return;
        self->ShowLoadingCircle(false);
        if (self->life) self->life->Increase(1);
        Analytics::EventSender::Send("rew_extra_life");
        // Closed while the video played, the player has gone on: a level
        // started since must not restart.
        if (!self->popupController || !self->popupController->IsShown()) return;
        self->Close();
        RestartLevelWhenInALevel();
      },
      [self] {
        if (self) self->ShowLoadingCircle(false);
      });
}

void LifeMenu::Close() {
  if (popupController) popupController->Hide(true);
  // The game resumes even when there is no popup controller to hide.
  Levels::LevelTimeManager::UnPauseGame();
}

void LifeMenu::ShowLoadingCircle(bool shown) {
  if (loadingCircle) loadingCircle->SetActive(shown);
}

void LifeMenu::RestartLevelWhenInALevel() {
  if (auto* level = Levels::GameplayManager::Instance()) level->RestartLevel();
}

}  // namespace Vessik::UI
