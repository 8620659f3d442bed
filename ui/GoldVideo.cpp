/*
 * Gates a rewarded video and then settles it in one of two callbacks. A missing log or a reached
 * cap ends the call silently, and a missing ads manager ends it with a warning. Past these checks
 * the circle goes on, and either callback turns it off.
 */
#include "ui/GoldVideo.h"

#include "economy/AdsManager.h"
#include "foundation/analytics/EventSender.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace Vessik::UI {

namespace {
void ShowCircle(const Engine::ObjectRef<Engine::SceneObject>& circle, bool shown) {
  if (circle) circle->SetActive(shown);
}
}  // namespace

void ShowGoldVideo(const Engine::ObjectRef<Engine::SceneObject>& loadingCircle,
                   const Engine::ObjectRef<Economy::WatchedRewardedAdsLog>& rewardedAdsLog,
                   const Engine::ObjectRef<Economy::Resource>& gold, std::int32_t amount, std::function<void()> paid) {
  // With a cap of 5, a counter of 4 lets the video through and 5 stops it.
  if (!rewardedAdsLog || rewardedAdsLog->Counter() >= rewardedAdsLog->MaxRewardedAdInOneDay()) return;
  auto* ads = Ads::AdsManager::Instance();
  if (!ads) {
    Engine::Log::Warning("No AdsManager: the gold video is not shown");
    return;
  }
  ShowCircle(loadingCircle, true);
  ads->ShowVideoAds(
      Enums::RewardedVideoType::in_game_powerup_rewarded,
      [loadingCircle, rewardedAdsLog, gold, amount, paid] {
        ShowCircle(loadingCircle, false);
        if (rewardedAdsLog) rewardedAdsLog->SetLastRewardedAdWatchedTime(Engine::Clock::NowUtc());
        if (gold) gold->Increase(amount);
        // Runs after the log and the gold are updated, so paid sees the new amount.
        if (paid) paid();
        Analytics::EventSender::Send("rew_coin");
      },
      [loadingCircle] { ShowCircle(loadingCircle, false); });
}

}  // namespace Vessik::UI
