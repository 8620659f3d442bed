#pragma once
// What the two bundle cards share: the title, the unlimited-lives line, the
// limited-time area and its countdown, the text shown outside the card, the
// price and the gold icon.
//
// Time: a product of duration -1 has no time limit (no area, no countdown,
// no start recorded). Otherwise its start is recorded the first time a card
// of it is ever made (BundleLimitedTimeData), and while the duration is
// positive the card ticks once a second of real time for as long as it
// lives, from the moment it is filled; a tick with no time left calls
// TimeUp. The time left is the duration less the whole seconds since the
// recorded start; a product without a record counts as run out.
#include <cstdint>
#include <functional>

#include "economy/BundleLimitedTimeData.h"
#include "economy/ILimitedTimeItem.h"
#include "economy/IShopItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonWithJumpAnimation.h"

namespace Vessik::Economy {

class ShopBundleItemBase : public Engine::Component, public IShopItem, public ILimitedTimeItem {
 public:
  static constexpr std::int32_t NoTimeLimit = -1;
  static constexpr std::int32_t MinimizedSeconds = 10;

  std::int32_t GetRemainingTime() const override { return _baseDuration; }
  void SetRemainingTime(std::int32_t value) override { _baseDuration = value; }
  std::int32_t GetCalculatedRemainingTime() const override;
  Engine::Connection SetRemainingTimeChangedAction(const Engine::Object& owner, std::function<void()> action) override;

  // Setting it raises RemainingTimeChanged.
  std::int32_t BaseDuration() const { return _baseDuration; }
  void SetBaseDuration(std::int32_t value);
  // Leaves 10 s of the offer (a testing aid).
  void MinimizeRemainingTime();
  const IAP::ProductData& ProductData() const { return _productData; }

  Engine::Event<> RemainingTimeChanged;

  Engine::ObjectRef<Engine::Widgets::Text> title;  // optional
  Engine::ObjectRef<Engine::Widgets::Image> goldIcon;  // optional
  Engine::ObjectRef<UI::ButtonWithJumpAnimation> priceButton;
  Engine::ObjectRef<Engine::Widgets::Text> priceText;
  Engine::ObjectRef<Engine::Widgets::Text> unlimitedLivesCountText;  // optional, with its area
  Engine::ObjectRef<Engine::SceneObject> unlimitedLivesArea;
  Engine::ObjectRef<Engine::Widgets::Text> outsideCardContentText;  // optional, with its area
  Engine::ObjectRef<Engine::SceneObject> outsideContentArea;
  Engine::ObjectRef<Engine::Widgets::Text> limitedTimeText;  // optional, with its area
  Engine::ObjectRef<Engine::SceneObject> limitedTimeArea;
  Engine::ObjectRef<IAP::BundleLimitedTimeData> bundleLimitedTimeData;

 protected:
  // The product and the close action kept, the title set.
  void Keep(const IAP::ProductData& product, Action hideShopPopup);
  void FillUnlimitedLives();
  // False for a product without a time limit.
  bool FillLimitedTime();
  void FillOutsideContent();
  // The price text and the gold icon; a press runs Purchase, then `afterPurchase`.
  void FillPrice(Action afterPurchase);
  void StartCountdownWhenTimed();
  void SaveBundleRemainingTime();
  // A tick found no time left; false ends the countdown.
  virtual bool TimeUp() = 0;

  std::int32_t _baseDuration = 0;  // seconds
  IAP::ProductData _productData;
  Action _hideShopPopup;

 private:
  Engine::Coroutine CountDown();
};

}  // namespace Vessik::Economy
