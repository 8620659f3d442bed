/*
 * Offers to clear the rack for gold or for a rewarded video, and separately a video that gives
 * gold. Both clearing offers end in the same clearing method: the gold one after taking the price,
 * the video one inside the first callback given to the ads manager. The second callback only takes
 * the loading circle away.
 */
#include "ui/OutOfBoxShopController.h"

#include "board/MatchObjects.h"
#include "economy/AdsManager.h"
#include "foundation/analytics/EventSender.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "ui/GoldVideo.h"

namespace Vessik::UI {

namespace {
void ShowCircle(const Engine::ObjectRef<Engine::SceneObject>& circle, bool shown) {
  if (circle) circle->SetActive(shown);
}
}  // namespace

void OutOfBoxShopController::OnWake() { _popupController = Owner().Get<PopupController>(); }

void OutOfBoxShopController::CleanAllBoxes() {
  if (_popupController) _popupController->Hide(true);
  if (auto* rack = Tavolin::MatchObjects::Instance()) rack->TavolinZoneClearList();
  // Not tied to the popup or the rack being found, so the game resumes even without them.
  Levels::LevelTimeManager::UnPauseGame();
  if (auto* ads = Ads::AdsManager::Instance()) ads->ShowBanner();
}

void OutOfBoxShopController::BuyCleanAllBoxes() {
  // A missing purse or price list counts as not affordable. The check comes before the payment, so
  // the price is taken only when the gold covers it.
  if (!gold || !costs || gold->Amount() < costs->CleanAllBoxesCost()) return;
  gold->Decrease(costs->CleanAllBoxesCost());
  CleanAllBoxes();
}

void OutOfBoxShopController::ShowRewardedAdToCleanAllBoxes() {
  auto* ads = Ads::AdsManager::Instance();
  if (!ads) {
    Engine::Log::Warning("No AdsManager: the video that clears the rack is not shown");
    return;
  }
  // Shown only once an ads manager is found, since the circle is taken away by the callbacks
  // alone.
  ShowCircle(loadingCircle, true);
  // The video can outlast this component, so the callbacks hold a reference and test it; once the
  // component is gone they do nothing.
  Engine::ObjectRef<OutOfBoxShopController> self = this;
  ads->ShowVideoAds(
      Enums::RewardedVideoType::level_fail_popup_clean_box_rewarded,
      [self] {
        if (!self) return;
        ShowCircle(self->loadingCircle, false);
        self->CleanAllBoxes();
        // This time starts the log's waiting period, during which the popup's layout favours the
        // gold offer.
        if (self->rewardedAdLog) self->rewardedAdLog->SetLastRewardGivenTime(Engine::Clock::NowUtc());
        Analytics::EventSender::Send("rew_clean_all_box");
      },
      [self] {
        if (self) ShowCircle(self->loadingCircle, false);
      });
}

void OutOfBoxShopController::ShowRewardedAdToAddGold(std::int32_t amount) {
  ShowGoldVideo(loadingCircle, rewardedAdsLog, gold, amount);
}

}  // namespace Vessik::UI
