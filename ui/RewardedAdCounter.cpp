/*
 * Works out the ads left as the daily maximum minus the counter and pushes that one number to the
 * text, picture, button and listeners, first at start and then on the log's change event.
 */
#include "ui/RewardedAdCounter.h"

#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void RewardedAdCounter::OnWake() {
  if (auto* own = Owner().Get<Engine::Widgets::Image>()) image = *own;
}

void RewardedAdCounter::OnStart() {
  OnRewardedAdCountChanged();
  if (watchedRewardedAdsLog) {
    countChanged = watchedRewardedAdsLog->RewardedAdCountChanged.Subscribe(*this, [this] { OnRewardedAdCountChanged(); });
  }
}

void RewardedAdCounter::OnRewardedAdCountChanged() {
  if (!watchedRewardedAdsLog) return;
  std::int32_t left = watchedRewardedAdsLog->MaxRewardedAdInOneDay() - watchedRewardedAdsLog->Counter();
  // Stored before onTextChange is raised, so a listener that calls Left() reads the new count.
  _left = left;
  float alpha = left > 0 ? 1.0f : FadedAlpha;
  if (text) {
    text->text = std::to_string(left);
    text->color.a = alpha;
  }
  if (image) image->color.a = alpha;
  if (button) button->SetInteractable(left > 0);
  onTextChange.Invoke(left);
}

}  // namespace Vessik::UI
