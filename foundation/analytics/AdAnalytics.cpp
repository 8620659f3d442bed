/*
 * Makes one advertisement reporter reachable through the running game's singleton table and turns
 * ad happenings into design events. Waking claims the slot, starts the analytics service and
 * subscribes to the ad service's impressions; destruction gives the slot back. The event methods
 * keep no state and send at once, so they can be called in any order.
 */
#include "foundation/analytics/AdAnalytics.h"

#include <string>
#include <typeindex>

#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"

namespace Vessik::Analytics {

using Engine::Services::AnalyticsService;

namespace {
Engine::ObjectRef<Engine::Component>& Slot() {
  return Engine::Game::Current().Singletons()[std::type_index(typeid(AdAnalytics))];
}
}  // namespace

void AdAnalytics::OnWake() {
  // Overwrites whatever the slot holds; the earlier copy is not destroyed here and keeps its own
  // subscription.
  Slot() = Engine::ObjectRef<Engine::Component>(this);
  Engine::KeepAcrossLoads(Owner());
  AnalyticsService::Current().Initialize();
  // Every copy listens, but only Instance reports, so no impression counts twice.
  impressions = Engine::Services::AdService::Current().ImpressionReported.Subscribe(
      *this, [this](const Engine::Services::AdImpression& impression) {
        if (Instance() == this) AnalyticsService::Current().AdRevenue(impression);
      });
}

void AdAnalytics::OnDestroyed() {
  // The comparison keeps an older copy's destruction from emptying a slot that a newer copy has
  // taken. HasCurrent is asked first because Slot() goes through the current game.
  if (Engine::Game::HasCurrent() && Slot().Get() == this) Slot().Reset();
}

AdAnalytics* AdAnalytics::Instance() {
  if (!Engine::Game::HasCurrent()) return nullptr;
  return static_cast<AdAnalytics*>(Slot().Get());
}

void AdAnalytics::ClickAds() { AnalyticsService::Current().NewDesignEvent("Click_Inter"); }

void AdAnalytics::ShowAdsSuccess(AdsType adsType) {
  if (adsType == AdsType::Inter) AnalyticsService::Current().NewDesignEvent("Show_Inter");
}

void AdAnalytics::LoadAdsFail(AdsType adsType) {
  AnalyticsService::Current().NewDesignEvent("Load_Ads_Fail:" + std::string(ToString(adsType)));
}

void AdAnalytics::DontShowAds() { AnalyticsService::Current().NewDesignEvent("Not_Show_Ads"); }

void AdAnalytics::ShowRewardAt(Enums::RewardedVideoType pos) {
  AnalyticsService::Current().NewDesignEvent("RewardPos:" + std::string(Enums::ToString(pos)));
}

std::string_view ToString(AdAnalytics::AdsType adsType) {
  switch (adsType) {
    case AdAnalytics::AdsType::Video: return "Video";
    case AdAnalytics::AdsType::Inter: return "Inter";
    case AdAnalytics::AdsType::Banner: return "Banner";
  }
  // Reached only by a value outside the three kinds; LoadAdsFail then sends its prefix with
  // nothing after the colon.
  return "";
}

}  // namespace Vessik::Analytics
