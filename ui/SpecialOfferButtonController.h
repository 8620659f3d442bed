#pragma once
// One button of the menu's offer column: a one-time offer with its time
// limit, counted from the offer's recorded start.
// - SetProductData: from level 2 on, on the first menu visit of a run or
//   after a failed level, the first offer made opens its popup by itself
//   (the run's flags are cleared, so the others stay closed). Then the
//   countdown ticks at once and every second, and the button joins the
//   offer column.
// - OpenOfferPopup: hands the offer to the popup-data asset and opens the
//   special-offer popup at 99; sends the offer kind's click event.
// - GetCalculatedRemainingTime: baseDuration minus the whole seconds since
//   the recorded start; negative once run out.
#include <cstdint>
#include <functional>
#include <optional>

#include "economy/BundleLimitedTimeData.h"
#include "economy/BundleImageList.h"
#include "economy/ILimitedTimeItem.h"
#include "economy/ShopData.h"
#include "foundation/Enums.h"
#include "level/FailStatusHolder.h"
#include "level/LevelProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "ui/BundlePopupData.h"
#include "ui/Popup.h"

namespace Vessik::UI {

class SpecialOfferButtonController : public Engine::Component, public Economy::ILimitedTimeItem {
 public:
  void SetProductData(Enums::OfferType type, const IAP::ProductData& product);
  void OpenOfferPopup();
  void SetMenuIcon() const;
  void CountDown() { RemainingTimeChanged.Invoke(); }

  std::int32_t GetRemainingTime() const override { return baseDuration; }
  void SetRemainingTime(std::int32_t seconds) override { baseDuration = seconds; }
  std::int32_t GetCalculatedRemainingTime() const override;
  [[nodiscard]] Engine::Connection SetRemainingTimeChangedAction(const Engine::Object& owner,
                                                                 std::function<void()> action) override;

  Engine::ObjectRef<Levels::FailStatusHolder> failStatusHolder;
  Engine::ObjectRef<IAP::BundleLimitedTimeData> bundleLimitedTimeData;
  Engine::ObjectRef<Popup> specialOfferPopup;  // key
  Engine::ObjectRef<BundlePopupData> bundlePopupData;
  Engine::ObjectRef<Levels::LevelProgress> levelProgress;
  Engine::ObjectRef<Engine::Widgets::Image> icon;              // the button's picture
  Engine::ObjectRef<IAP::BundleImageList> bundleImageList;  // the offers' menu icons, by product id
  Enums::OfferType offerType = Enums::OfferType::SpecialOffer;
  std::optional<IAP::ProductData> productData;

  Engine::Event<> RemainingTimeChanged;

 private:
  std::int32_t baseDuration = 0;  // seconds
};

}  // namespace Vessik::UI
