/*
 * Switches the popup between its free and paid offers and carries out the chosen one. The
 * allowance picks the visible buttons, the gold decides whether buying is possible, and both are
 * read again when the popup has finished opening. Purchases and paid videos hide the popup, then
 * hand over to LevelTimeManager, which grants the time. Gold and popup events are heard from start
 * to destruction, allowance changes only while enabled.
 */
#include "ui/TimeIsUpShopController.h"

#include "economy/AdsManager.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "ui/GoldVideo.h"

namespace Vessik::UI {

namespace {
void Show(const Engine::ObjectRef<ButtonWithJumpAnimation>& button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}

void ShowCircle(const Engine::ObjectRef<Engine::SceneObject>& circle, bool shown) {
  if (circle) circle->SetActive(shown);
}
}  // namespace

void TimeIsUpShopController::OnWake() {
  _popupController = Owner().Get<PopupController>();
  _popupAnimationController = Owner().Get<Animations::PopupGoldAnimationController>();
}

void TimeIsUpShopController::OnEnabled() {
  if (rewardedAdsForAdditionalTimeLog) {
    allowanceChanged = rewardedAdsForAdditionalTimeLog->RewardedAdForAddTimeCountChanged.Subscribe(
        *this, [this](bool spent) { CheckDateForWatchAdButton(spent); });
  }
}

void TimeIsUpShopController::OnStart() {
  if (gold) {
    goldChanged = gold->ValueChanged.Subscribe(*this, [this](std::int32_t amount) { OnGoldValueChanged(amount); });
  }
  if (_popupController) shownEnd = _popupController->PopupShownEnd.Subscribe(*this, [this] { OnPopupShownEnd(); });
  if (gold) OnGoldValueChanged(gold->Amount());
}

void TimeIsUpShopController::OnDisabled() { allowanceChanged.Disconnect(); }

void TimeIsUpShopController::OnDestroyed() {
  goldChanged.Disconnect();
  shownEnd.Disconnect();
}

void TimeIsUpShopController::OnPopupShownEnd() {
  if (rewardedAdsForAdditionalTimeLog) {
    auto& log = *rewardedAdsForAdditionalTimeLog;
    // Allowance changes during a disabled spell were not heard, so the state is worked out afresh.
    // With a daily maximum of 3, a counter of 2 still offers the video for time, and 3 switches to
    // the other two buttons.
    CheckDateForWatchAdButton(log.Counter() >= log.MaxRewardedAdInOneDay());
  }
  if (gold) OnGoldValueChanged(gold->Amount());
}

void TimeIsUpShopController::CheckDateForWatchAdButton(bool allowanceSpent) {
  // The first button and the other two take opposite values, so the two sets of offers are never
  // shown together.
  Show(watchAdEarnSixtySecButton, !allowanceSpent);
  Show(watchAdEarnTenGoldButton, allowanceSpent);
  Show(buySixtySecondsButton, allowanceSpent);
}

void TimeIsUpShopController::OnGoldValueChanged(std::int32_t amount) {
  if (buySixtySecondsButton && costs) buySixtySecondsButton->SetInteractable(amount >= costs->ExtraOneMinuteCost());
}

void TimeIsUpShopController::ShowRewardedAdToAddGold(std::int32_t amount) {
  // The callback holds a reference to the animation controller instead of this object, and tests
  // it because the popup may be gone when the video ends.
  Engine::ObjectRef<Animations::PopupGoldAnimationController> coins = _popupAnimationController;
  ShowGoldVideo(loadingCircle, rewardedAdsLog, gold, amount, [coins, amount] {
    if (coins) coins->InitPopupGold(amount);
  });
}

void TimeIsUpShopController::BuySixtySeconds() {
  auto* timer = Levels::LevelTimeManager::Instance();
  // The price is checked again at the tap, before anything is hidden, so a refused purchase leaves
  // the popup as it was. The gold is not deducted here.
  if (!timer || !gold || !costs || gold->Amount() < costs->ExtraOneMinuteCost()) return;
  if (_popupController) _popupController->Hide(true);
  timer->BuySixtySeconds();
}

void TimeIsUpShopController::WatchAdEarnSixtySecButton() {
  auto* ads = Ads::AdsManager::Instance();
  if (!ads) {
    Engine::Log::Warning("No AdsManager: the video for time is not shown");
    return;
  }
  // Shown only once a manager is known to exist: the callbacks below are what hide the circle, and
  // without a manager neither would run.
  ShowCircle(loadingCircle, true);
  // The video reports later, so the callbacks hold a reference they can test instead of a bare
  // this.
  Engine::ObjectRef<TimeIsUpShopController> self = this;
  ads->ShowVideoAds(
      Enums::RewardedVideoType::level_fail_popup_extra_time_rewarded,
      [self] {
        if (!self) return;
        ShowCircle(self->loadingCircle, false);
        if (self->_popupController) self->_popupController->Hide(true);
        if (self->rewardedAdsForAdditionalTimeLog) {
          // Only the calendar day is stored, without the time of day.
          self->rewardedAdsForAdditionalTimeLog->SetLastRewardedAdWatchedTime(Engine::Clock::Now().Date());
        }
        if (auto* timer = Levels::LevelTimeManager::Instance()) timer->EarnSixtySec();
      },
      [self] {
        if (self) ShowCircle(self->loadingCircle, false);
      });
}

}  // namespace Vessik::UI
