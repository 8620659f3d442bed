/*
 * Fills the popup from the product in the popup-data asset and runs its clock. SetPopupData copies
 * the product into `_productData`, on which the picture, the reward cells, the countdown and the
 * purchase all draw, and starts a new countdown. CountDown checks that product's remaining time
 * and ends in Close; a successful purchase ends in Remove, which closes as well. Before the first
 * fill `_productData` is empty, so the remaining time reads 0 and BuyProduct does nothing.
 */
#include "ui/BundlePopup.h"

#include <algorithm>
#include <memory>

#include "economy/Purchaser.h"
#include "economy/ShopBundleRewardController.h"
#include "foundation/Converter.h"
#include "platform/ui/Sprite.h"
#include "ui/LeftButtonsController.h"
#include "ui/OfferTimeLeft.h"
#include "ui/PopupController.h"

namespace Vessik::UI {

using Enums::RewardType;

namespace {
constexpr std::int32_t SecondsPerDay = 24 * 3600;
}  // namespace

void BundlePopup::OnWake() { StartTask(WaitForCatalogue()); }

// Data changes are listened to only after this wait, which doesn't end while `_shopData` is unset.
Engine::Coroutine BundlePopup::WaitForCatalogue() {
  co_await Engine::Until{[this] { return _shopData && _shopData->isLoadedProductData; }};
  if (_bundlePopupData) _dataChanged = _bundlePopupData->OnValueChanged.Subscribe(*this, [this] { SetPopupData(); });
}

// An offer of 7200 seconds gets "2", ':' and "00:00", so "2:00:00"; one of exactly 86400 already
// takes the formatter's text alone.
std::string BundlePopup::DurationTitle(std::int32_t duration) {
  std::string minutesSeconds = Core::Converter::SecondToFormattedDate(duration, false);
  if (duration >= SecondsPerDay) return minutesSeconds;  // the formatter leads with the hours itself
  return std::to_string(Core::Converter::GetTotalHour(duration)) + ":" + minutesSeconds;
}

// The picture of the first entry that lists this offer; unchanged when none does.
void BundlePopup::ShowPicture() {
  if (!icon || !bundleImageList) return;
  if (const auto* pictures = bundleImageList->Find(_productData->productID)) {
    // The sprite is shared and const, so a new one is made; it keeps the old sprite's size, or
    // takes 100 by 100 without one.
    icon->sprite = std::make_shared<const Engine::Widgets::Sprite>(
        Engine::Widgets::Sprite{pictures->bundleImage, icon->sprite ? icon->sprite->size : glm::vec2(100), {}});
  }
}

void BundlePopup::SetPopupData() {
  if (!_bundlePopupData || !_bundlePopupData->productData) return;
  _productData = *_bundlePopupData->productData;
  _baseDuration = _productData->duration;
  if (title) title->text = DurationTitle(_baseDuration);
  if (header) header->text = _productData->title;
  if (outsideContentText) outsideContentText->text = _productData->outsideCardContent;
  if (priceButtonText) priceButtonText->text = _productData->price;
  ShowPicture();
  CreateRewardCells();
  // Ends the countdown of an earlier fill; otherwise two would tick side by side.
  CancelCall(_countDown);
  _countDown = Every(0, 1, [this] { CountDown(); }, Engine::TimeBase::Real);
}

// One cell stands for every power-up: a hint shows as power-ups, the others are left out.
void BundlePopup::CreateRewardCells() {
  if (!rewardsArea || !horizontalRewardItem) return;
  for (auto* child : rewardsArea->Children()) Engine::Destroy(child->Owner());
  // Taken by value, so that turning a hint into power-ups below leaves `_productData` as it was.
  for (IAP::Reward reward : _productData->rewards) {
    if (reward.rType == RewardType::ExtraTime || reward.rType == RewardType::FreezeTime || reward.rType == RewardType::Magnet) {
      continue;
    }
    if (reward.rType == RewardType::Hint) {
      reward.rType = RewardType::PowerUps;
      reward.rewardType = "PowerUps";
    }
    Engine::SceneObject& cell = Engine::Instantiate(*horizontalRewardItem, rewardsArea.Get());
    cell.SetActive(true);
    if (auto* shown = cell.Get<Economy::ShopBundleRewardController>()) shown->SetCardData(reward);
  }
}

std::int32_t BundlePopup::GetCalculatedRemainingTime() const {
  return _productData ? OfferTimeLeft(bundleLimitedTimeData.Get(), _productData->productID, _baseDuration) : 0;
}

Engine::Connection BundlePopup::SetRemainingTimeChangedAction(const Engine::Object& owner, std::function<void()> action) {
  return RemainingTimeChanged.Subscribe(owner, std::move(action));
}

void BundlePopup::CountDown() {
  // Raised before the check, so listeners also hear of the tick on which the time has run out.
  RemainingTimeChanged.Invoke();
  if (GetCalculatedRemainingTime() > 0) return;
  CancelCall(_countDown);
  Close();
}

void BundlePopup::BuyProduct() {
  if (!_productData) return;
  auto* column = LeftButtonsController::Instance();
  if (column && column->DebugButtonsSwitch) {
    Remove();
    return;
  }
  if (auto* purchaser = IAP::Purchaser::Instance()) {
    purchaser->BuyProduct(_productData->productID, [this] { Remove(); }, Engine::ObjectRef<Engine::Object>(*this));
  }
}

// Bought: the popup no longer sells it.
void BundlePopup::Remove() {
  // Closing leaves `_productData` filled, so its type can still be read on the next line.
  Close();
  if (auto* column = LeftButtonsController::Instance(); column && _productData) column->RemoveButtonWithType(_productData->pType);
}

void BundlePopup::Close() {
  if (auto* controller = Owner().Get<PopupController>()) controller->Hide(true);
}

}  // namespace Vessik::UI
