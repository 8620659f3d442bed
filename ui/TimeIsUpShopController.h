#pragma once
// The time's-up popup's offers. Each time it has opened, and whenever the
// extra-time allowance changes while it is enabled, it shows either the
// video for time alone (allowance not spent) or buy-time and video-for-gold
// (spent). The buy button is interactable while the gold covers the one
// price of sixty more seconds.
// - BuySixtySeconds: with gold short of the price nothing happens (the popup
//   stays); else the popup hides and the countdown sells its fresh minute.
// - WatchAdEarnSixtySecButton: the loading circle shows until the video
//   reports; a paid video hides the popup, counts today in the allowance and
//   grants the fresh minute.
// - ShowRewardedAdToAddGold: the gold video within its daily cap; its coins
//   fly inside the popup.
#include <cstdint>

#include "economy/Costs.h"
#include "economy/Resource.h"
#include "economy/WatchedRewardedAdsForAdditionalTimeLog.h"
#include "economy/WatchedRewardedAdsLog.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "ui/ButtonWithJumpAnimation.h"
#include "ui/PopupController.h"
#include "ui/PopupGoldAnimationController.h"

namespace Vessik::UI {

class TimeIsUpShopController : public Engine::Component {
 public:
  void OnWake() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  void CheckDateForWatchAdButton(bool allowanceSpent);
  void BuySixtySeconds();
  void WatchAdEarnSixtySecButton();
  void ShowRewardedAdToAddGold(std::int32_t amount);

  Engine::ObjectRef<Engine::SceneObject> loadingCircle;
  Engine::ObjectRef<Economy::WatchedRewardedAdsLog> rewardedAdsLog;
  Engine::ObjectRef<Economy::WatchedRewardedAdsForAdditionalTimeLog> rewardedAdsForAdditionalTimeLog;
  Engine::ObjectRef<ButtonWithJumpAnimation> buySixtySecondsButton;
  Engine::ObjectRef<ButtonWithJumpAnimation> watchAdEarnSixtySecButton;
  Engine::ObjectRef<ButtonWithJumpAnimation> watchAdEarnTenGoldButton;
  Engine::ObjectRef<Economy::Resource> gold;
  Engine::ObjectRef<Economy::Costs> costs;  // extraOneMinuteCost

 private:
  void OnPopupShownEnd();
  void OnGoldValueChanged(std::int32_t amount);

  Engine::ObjectRef<Animations::PopupGoldAnimationController> _popupAnimationController;  // of the same popup
  Engine::ObjectRef<PopupController> _popupController;
  Engine::Connection goldChanged;
  Engine::Connection shownEnd;
  Engine::Connection allowanceChanged;
};

}  // namespace Vessik::UI
