#pragma once
// The special-offer popup: the offer the popup-data asset holds, with its
// rewards, price and time limit, and its buy button.
// - Once the catalogue is decoded it fills itself whenever the popup-data
//   asset changes: title = the offer's length (below 24 hours its hours, ':'
//   and "mm:ss"; from 24 hours on "hhh:mm:ss" alone), texts from the product,
//   one reward cell per reward (extra time, freeze and magnet left out, a
//   hint shown as power-ups); then it ticks every second.
// - A tick raises RemainingTimeChanged; once the offer has run out the popup
//   closes and stops ticking, until it is filled again.
// - BuyProduct: with the column's debug switch on, the offer counts as bought
//   at once; otherwise the store sells it and Remove is its success action.
//   Remove closes the popup and has the column remove the offer.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "economy/BundleLimitedTimeData.h"
#include "economy/BundleImageList.h"
#include "economy/ILimitedTimeItem.h"
#include "economy/ShopData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskScheduler.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "ui/BundlePopupData.h"

namespace Vessik::UI {

class BundlePopup : public Engine::Component, public Economy::ILimitedTimeItem {
 public:
  void OnWake() override;

  void SetPopupData();
  void BuyProduct();
  void Remove();
  void CountDown();
  // The title of an offer `duration` seconds long.
  static std::string DurationTitle(std::int32_t duration);

  std::int32_t GetRemainingTime() const override { return _baseDuration; }
  void SetRemainingTime(std::int32_t seconds) override { _baseDuration = seconds; }
  std::int32_t GetCalculatedRemainingTime() const override;
  [[nodiscard]] Engine::Connection SetRemainingTimeChangedAction(const Engine::Object& owner,
                                                                 std::function<void()> action) override;

  Engine::ObjectRef<Engine::Widgets::Text> header;
  Engine::ObjectRef<Engine::Widgets::Text> title;
  Engine::ObjectRef<Engine::Widgets::Text> outsideContentText;
  Engine::ObjectRef<Engine::Widgets::Text> priceButtonText;
  Engine::ObjectRef<Engine::Transform> rewardsArea;
  Engine::ObjectRef<Engine::SceneObject> horizontalRewardItem;  // template; rests switched off
  Engine::ObjectRef<BundlePopupData> _bundlePopupData;
  Engine::ObjectRef<IAP::ShopData> _shopData;
  Engine::ObjectRef<IAP::BundleLimitedTimeData> bundleLimitedTimeData;
  Engine::ObjectRef<Engine::Widgets::Image> icon;              // the offer's picture
  Engine::ObjectRef<IAP::BundleImageList> bundleImageList;  // the offers' pictures, by product id

  Engine::Event<> RemainingTimeChanged;

 private:
  Engine::Coroutine WaitForCatalogue();
  void ShowPicture();
  void CreateRewardCells();
  void Close();

  std::optional<IAP::ProductData> _productData;
  std::int32_t _baseDuration = 0;
  Engine::TaskId _countDown{};
  Engine::Connection _dataChanged;
};

}  // namespace Vessik::UI
