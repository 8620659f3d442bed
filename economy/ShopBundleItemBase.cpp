/*
 * Keeps a card's product, fills the parts that bundle cards share and runs the offer's countdown.
 * Keep has to run before the Fill methods, which read the stored product, and FillLimitedTime
 * before StartCountdownWhenTimed, which tests the duration it sets. The duration field holds the
 * offer's total, not what is left: the time left is worked out from the recorded start at each
 * call, and the countdown task only announces ticks and handles expiry.
 */
#include "economy/ShopBundleItemBase.h"

#include <algorithm>
#include <limits>
#include <string>

#include "economy/ShopPicture.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace Vessik::Economy {

namespace {
void Show(const Engine::ObjectRef<Engine::SceneObject>& area, bool shown) {
  if (area) area->SetActive(shown);
}
}  // namespace

std::int32_t ShopBundleItemBase::GetCalculatedRemainingTime() const {
  if (!bundleLimitedTimeData) return 0;
  Engine::DateTime start = bundleLimitedTimeData->GetBundleLastSavedTime(_productData.productID);
  if (start == Engine::DateTime::MinValue()) return 0;  // no record: run out
  std::int64_t elapsed = (Engine::Clock::NowUtc() - start).ticks / Engine::TimeSpan::TicksPerSecond;  // toward zero
  // A 3600 s offer begun 1000.9 s ago has 1000 whole seconds elapsed and 2600 left. The result
  // goes negative once the offer has run out, so callers test for 0 or below.
  std::int64_t left = std::int64_t{_baseDuration} - elapsed;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

Engine::Connection ShopBundleItemBase::SetRemainingTimeChangedAction(const Engine::Object& owner,
                                                                     std::function<void()> action) {
  return RemainingTimeChanged.Subscribe(owner, std::move(action));
}

void ShopBundleItemBase::SetBaseDuration(std::int32_t value) {
  _baseDuration = value;
  RemainingTimeChanged.Invoke();
}

void ShopBundleItemBase::MinimizeRemainingTime() {
  // Shortens the total and leaves the recorded start alone. With a total of 3600 and 2600 left,
  // the new total is 1010; 1000 s have already passed, so 10 remain.
  SetBaseDuration(_baseDuration - GetCalculatedRemainingTime() + MinimizedSeconds);
}

void ShopBundleItemBase::Keep(const IAP::ProductData& product, Action hideShopPopup) {
  _productData = product;
  _hideShopPopup = std::move(hideShopPopup);
  if (title) title->text = product.title;
}

void ShopBundleItemBase::FillUnlimitedLives() {
  if (!unlimitedLivesCountText) return;
  const IAP::Reward* hours = _productData.FirstRewardOf(Enums::RewardType::UnlimitedLives);
  Show(unlimitedLivesArea, hours != nullptr);
  if (hours) unlimitedLivesCountText->text = std::to_string(hours->amount) + "h";
}

bool ShopBundleItemBase::FillLimitedTime() {
  // Without the text the duration is never copied either, so a card whose duration is still 0 gets
  // no countdown, even for a timed product.
  if (!limitedTimeText) return false;
  if (_productData.duration == NoTimeLimit) {
    Show(limitedTimeArea, false);
    return false;
  }
  Show(limitedTimeArea, true);
  _baseDuration = _productData.duration;
  SaveBundleRemainingTime();
  return true;
}

void ShopBundleItemBase::FillOutsideContent() {
  if (!outsideCardContentText) return;
  // Only a product with no running time shows this text, so it never appears beside a ticking
  // offer.
  bool shown = !_productData.outsideCardContent.empty() && _productData.duration <= 0;
  Show(outsideContentArea, shown);
  if (shown) outsideCardContentText->text = _productData.outsideCardContent;
}

void ShopBundleItemBase::FillPrice(Action afterPurchase) {
  // Each call adds another listener, so a card should be filled once. Purchase is virtual and runs
  // the card's own version; the follow-up runs as soon as it returns, without waiting for the
  // store's answer.
  priceButton->OnClick().AddListener(*this, [this, after = std::move(afterPurchase)] {
    Purchase();
    if (after) after();
  });
  priceText->text = _productData.price;
  const IAP::Reward* gold = _productData.FirstRewardOf(Enums::RewardType::Gold);
  if (goldIcon) goldIcon->sprite = ShopPicture(gold ? gold->image : "");
}

void ShopBundleItemBase::StartCountdownWhenTimed() {
  if (_baseDuration > 0) StartTask(CountDown());
}

void ShopBundleItemBase::SaveBundleRemainingTime() {
  if (bundleLimitedTimeData) {
    bundleLimitedTimeData->AddNewBundle(_productData);
  } else {
    Engine::Log::Warning("{}: no BundleLimitedTimeData, so the offer {} records no start", Owner().Name(), _productData.productID);
  }
}

Engine::Coroutine ShopBundleItemBase::CountDown() {
  while (true) {
    // Raised before the expiry test, so listeners hear of the tick that finds no time left, and of
    // the first one as soon as the countdown starts.
    RemainingTimeChanged.Invoke();
    // TimeUp is reached only when no time is left; its answer decides whether the loop goes on.
    if (GetCalculatedRemainingTime() <= 0 && !TimeUp()) co_return;
    co_await Engine::RealSeconds{1};
  }
}

}  // namespace Vessik::Economy
