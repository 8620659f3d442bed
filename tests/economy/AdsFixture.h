#pragma once
// A game with the sandbox ad service over settings a test may change, a
// recording analytics service, the ad settings and no-ads assets, and the
// analytics hook. MakeManager builds an AdsManager as a scene builder would;
// StartAds also lets it start and the service come up with a video and an
// interstitial loaded.
#include <string>
#include <vector>

#include "../foundation/StorageFixture.h"
#include "economy/AdsManager.h"
#include "foundation/analytics/AdAnalytics.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/SandboxAdService.h"

namespace Vessik::Testing {

class AdsFixture : public StorageFixture {
 protected:
  using Design = Engine::Services::RecordingAnalytics::Design;
  using AdFormat = Engine::Services::AdFormat;
  static constexpr float LoadSeconds = 0.5f;
  static constexpr float ShowSeconds = 2;

  explicit AdsFixture(std::string probeAddress = "") : probeAddress(std::move(probeAddress)) { AddAdsWorld(); }

  // Ends the game and starts it again on the same data folder, ads and all.
  void RelaunchAds() {
    Relaunch();
    AddAdsWorld();
  }

  Ads::AdsManager& MakeManager(const std::string& name = "AdsManager") {
    auto& object = Engine::SceneObject::Create(name);
    object.SetActive(false);  // fields first, then the wake-up
    auto& manager = object.Add<Ads::AdsManager>();
    manager.noAds = noAdsAsset;
    manager.settings = adsSettings;
    object.SetActive(true);
    return manager;
  }

  Ads::AdsManager& StartAds() {
    auto& manager = MakeManager();
    test.StepSeconds(LoadSeconds + 0.1);
    analytics().Clear();
    return manager;
  }

  // Plays the rewarded video now on screen to its end.
  void PlayToTheEnd() { test.StepSeconds(ShowSeconds + 0.1); }

  std::vector<std::string> DesignNames() const {
    std::vector<std::string> names;
    for (const auto& event : analyticsService->designEvents) names.push_back(event.name);
    return names;
  }

  Engine::Services::RecordingAnalytics& analytics() { return *analyticsService; }
  Engine::Services::SandboxAdService& ads() { return *adService; }
  Engine::Services::SandboxAdSettings& sandbox() { return *sandboxSettings; }
  IAP::NoAds& noAds() { return *noAdsAsset; }

 private:
  std::string probeAddress;
  Engine::Services::RecordingAnalytics* analyticsService = nullptr;
  Engine::Services::SandboxAdService* adService = nullptr;
  Engine::Services::SandboxAdSettings* sandboxSettings = nullptr;
  IAP::NoAds* noAdsAsset = nullptr;
  Ads::AdsSettings* adsSettings = nullptr;

  void AddAdsWorld() {
    analyticsService = &Engine::Services::RecordingAnalytics::Install(game());
    adService = &Engine::Services::SandboxAdService::Install(game());
    auto& assets = game().Assets();
    sandboxSettings = &assets.Add<Engine::Services::SandboxAdSettings>(
        Engine::Services::SandboxAdSettings::AssetName, {{"loadSeconds", LoadSeconds}, {"showSeconds", ShowSeconds}});
    noAdsAsset = &assets.Add<IAP::NoAds>("NoAds");
    adsSettings = &assets.Add<Ads::AdsSettings>(
        "AdsSettings", {{"sdkKey", "key-1"},
                        {"androidKeys", {{"rvKey", "rv"}, {"interKey", "inter"}, {"bannerKey", "banner"}}},
                        {"iosKeys", {{"rvKey", "rv-ios"}, {"interKey", "inter-ios"}, {"bannerKey", "banner-ios"}}},
                        {"connectivityProbeAddress", probeAddress}});
    Engine::SceneObject::Create("AdAnalytics").Add<Analytics::AdAnalytics>();
  }
};

}  // namespace Vessik::Testing
