/*
 * Counts down to the next free gold from a stored moment, and pays gold for taking it or for
 * watching a video. The countdown is derived from the log and the UTC clock at each recompute, so
 * time spent with the game closed counts too. The video path leaves the countdown alone and ends
 * in callbacks.
 */
#include "economy/Shop.h"

#include <algorithm>
#include <limits>

#include "economy/AdsManager.h"
#include "economy/FutureMoment.h"
#include "foundation/analytics/EventSender.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "ui/UIAnimation.h"

namespace Vessik::Economy {

namespace {
void ShowLoadingCircle(const Engine::ObjectRef<Engine::SceneObject>& circle, bool shown) {
  if (circle) circle->SetActive(shown);
}

void FlyCoins(std::int32_t amount) {
  if (auto* flights = UI::Animations::UIAnimation::Instance()) flights->Init(amount);
}
}  // namespace

void Shop::OnStart() {
  _lastTime = Engine::Time::GameTime();
  SetRemainingTime();
}

void Shop::OnFrame() {
  if (_remainingTime <= 0) return;
  // Game time only paces the recompute; the value comes from the wall clock, so a late frame adds
  // no lasting error.
  if (Engine::Time::GameTime() - _lastTime > 1) {
    _lastTime = Engine::Time::GameTime();
    SetRemainingTime();
  }
}

void Shop::SetRemainingTime() {
  Engine::DateTime now = Engine::Clock::NowUtc();
  // Must precede the subtraction: a moment far ahead would otherwise hold the result at a full
  // interval until the clock caught up.
  if (IsDamagedFutureMoment(freeGoldLog->LastFreeGoldTakenTime(), now)) {
    Engine::Log::Warning("The free-gold clock of {} is more than a day ahead of now; it restarts now", freeGoldLog->Name());
    freeGoldLog->SetLastFreeGoldTakenTime(now);
  }
  std::int64_t interval = static_cast<std::int64_t>(freeGoldInterval) * Engine::TimeSpan::TicksPerSecond;
  // With the default interval, gold taken 6000 s ago gives -6000 + 21600 = 15600 s left; taken
  // 30000 s ago it gives -8400, which counts as ready.
  std::int64_t ticksLeft = (freeGoldLog->LastFreeGoldTakenTime() - now).ticks + interval;
  std::int64_t secondsLeft = ticksLeft / Engine::TimeSpan::TicksPerSecond;  // toward zero
  std::int64_t lowest = std::numeric_limits<std::int32_t>::min();  // the earliest date is far below
  StoreRemainingTime(static_cast<std::int32_t>(std::clamp<std::int64_t>(secondsLeft, lowest, freeGoldInterval)));
}

void Shop::StoreRemainingTime(std::int32_t seconds) {
  _remainingTime = seconds;
  RemainingTimeChanged.Invoke();
}

void Shop::GiveFreeGold(std::int32_t amount) {
  if (_remainingTime > 0) return;
  gold->Increase(amount);
  freeGoldLog->SetLastFreeGoldTakenTime(Engine::Clock::NowUtc());
  // Has to follow the log update, which it reads. With a positive interval the time left is then
  // above 0, so a second press is refused by the guard at the top.
  SetRemainingTime();
  FlyCoins(amount);
  Analytics::EventSender::Send("get_daily_free_coin");
}

void Shop::ShowRewardedAdToAddGold(std::int32_t amount) {
  if (rewardedAdsLog->Counter() >= rewardedAdsLog->MaxRewardedAdInOneDay()) return;
  ShowLoadingCircle(loadingCircle, true);
  auto* ads = Ads::AdsManager::Instance();
  if (!ads) {
    Engine::Log::Warning("No AdsManager: the gold video is not shown");
    // No callback will come on this path, so the circle is hidden here.
    ShowLoadingCircle(loadingCircle, false);
    return;
  }
  // The video may report back after the shop is gone: the grant holds only the assets.
  ads->ShowVideoAds(
      Enums::RewardedVideoType::shop_earn_gold_rewarded,
      [circle = loadingCircle, log = rewardedAdsLog, gold = gold, amount] {
        ShowLoadingCircle(circle, false);
        if (log) log->SetLastRewardedAdWatchedTime(Engine::Clock::NowUtc());
        if (gold) gold->Increase(amount);
        FlyCoins(amount);
        Analytics::EventSender::Send("rew_coin");
      },
      [circle = loadingCircle] { ShowLoadingCircle(circle, false); });
}

void Shop::TakeToLastThreeSeconds() {
  // Moves the moment back by 21597 s at the default interval, which leaves about 3 s.
  freeGoldLog->SetLastFreeGoldTakenTime(Engine::Clock::NowUtc().AddSeconds(-(freeGoldInterval - 3.0)));
  SetRemainingTime();
}

}  // namespace Vessik::Economy
