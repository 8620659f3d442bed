#include "ui/TimeIsUpShopController.h"

#include "ui/GoldVideo.h"

namespace Vessik::UI {

namespace {
void Show(const Engine::ObjectRef<ButtonWithJumpAnimation>& button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}
}  // namespace

void TimeIsUpShopController::OnWake() { _popupController = Owner().Get<PopupController>(); }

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
    CheckDateForWatchAdButton(log.Counter() >= log.MaxRewardedAdInOneDay());
  }
  if (gold) OnGoldValueChanged(gold->Amount());
}

void TimeIsUpShopController::CheckDateForWatchAdButton(bool allowanceSpent) {
  Show(watchAdEarnSixtySecButton, !allowanceSpent);
  Show(watchAdEarnTenGoldButton, allowanceSpent);
  Show(buySixtySecondsButton, allowanceSpent);
}

void TimeIsUpShopController::OnGoldValueChanged(std::int32_t amount) {
  if (buySixtySecondsButton && costs) buySixtySecondsButton->SetInteractable(amount >= costs->ExtraOneMinuteCost());
}

void TimeIsUpShopController::ShowRewardedAdToAddGold(std::int32_t amount) {
  ShowGoldVideo(loadingCircle, rewardedAdsLog, gold, amount);
}

}  // namespace Vessik::UI
