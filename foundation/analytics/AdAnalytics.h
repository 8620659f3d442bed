#pragma once
// Starts the analytics service and reports advertisement events to it
// directly (design events without a value, not through the event table);
// every impression the ad service reports goes to the analytics revenue
// hook. Kept across scene loads; the last one woken is Instance.
#include <cstdint>
#include <string_view>

#include "foundation/Enums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Vessik::Analytics {

class AdAnalytics : public Engine::Component {
 public:
  enum class AdsType { Video = 0, Inter = 1, Banner = 2 };

  void OnWake() override;
  void OnDestroyed() override;

  static AdAnalytics* Instance();

  void ClickAds();                        // "Click_Inter"
  void ShowAdsSuccess(AdsType adsType);   // "Show_Inter" for Inter, nothing for the others
  void LoadAdsFail(AdsType adsType);      // "Load_Ads_Fail:" + the kind's name
  void DontShowAds();                     // "Not_Show_Ads"
  void ShowRewardAt(Enums::RewardedVideoType pos);  // "RewardPos:" + the placement's name
  // Level reports the ad channel does not take: they send nothing.
  void PlayLevel(std::int32_t level) {}
  void WinLevel(std::int32_t level) {}
  void LoseLevel(std::int32_t level) {}

 private:
  Engine::Connection impressions;  // the ad service's reports, to the revenue hook
};

std::string_view ToString(AdAnalytics::AdsType adsType);

}  // namespace Vessik::Analytics
