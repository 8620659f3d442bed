#pragma once
// The game's one entry to the ad-mediation service: rewarded videos for a
// placement, interstitials paced by a shared cooldown, and the banner.
// Owning no-ads turns interstitials and the banner off; videos stay.
//
// - The first manager to wake is Instance and lives across scene loads; a
//   later one logs a warning and stays inert (it initialises nothing and
//   listens to nothing).
// - When it starts it initialises the service once, waits for a working
//   connection in the background (a probe every 10 s of game time until one
//   answers, then the service is asked to initialise again if it is not up
//   yet), and switches the engine log on exactly when the marker file is in
//   the data folder.
// - A failed load of either kind is retried after 2^min(6, failures) s of
//   game time; a load clears the count.
// - An ad on screen stops game time; when it closes, rewards or fails to
//   display, the time scale before it comes back, except that a game paused
//   meanwhile stays paused.
// - Each video request owns its two actions: exactly one of them runs, at
//   most once. The reward runs the caller's action, then reports the
//   placement. A video hidden before its reward waits up to 1 s of real time
//   for a late one before it fails. A reward with no request grants nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/AdsSettings.h"
#include "economy/NoAds.h"
#include "foundation/Enums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/services/AdService.h"

namespace Vessik::Ads {

class AdsManager : public Engine::Component {
 public:
  using Action = std::function<void()>;
  static constexpr float CooldownSeconds = 30;          // game time between interstitials
  static constexpr float ConnectivityRetrySeconds = 10;  // game time between probes
  static constexpr int MaximumBackOffExponent = 6;
  static constexpr float LateRewardSeconds = 1;         // real time

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

  static AdsManager* Instance();

  // Initialises the service once; `callback` runs when it is up.
  void Init(Action callback = {});
  // A rewarded video for `pos`: `callback` when it pays, `fail` when none can be shown.
  void ShowVideoAds(Enums::RewardedVideoType pos, Action callback, Action fail);
  // An interstitial, when the cooldown allows and one is ready; `callback` runs at once.
  void ShowInterAd(Action callback);
  void ShowBanner();
  void HideBanner();
  bool IsRewardedAdReady() const;
  bool IsInterstitialReady() const;
  void LoadVideoAds();
  void LoadInterAd();

  // Base64 text to the UTF-8 text it encodes, and back.
  static std::string de(std::string_view base64);
  static std::string en(std::string_view text);

  const Keys& platformKeys() const;
  const std::string& rvKey() const { return platformKeys().rvKey; }
  const std::string& interKey() const { return platformKeys().interKey; }
  bool isBannerActive() const { return settings && settings->bannerIsActive; }
  bool isBannerShowed() const { return _bannerIsShowed; }
  float TimeCooldownShowAds() const { return timeCooldownShowAds; }

  Engine::ObjectRef<IAP::NoAds> noAds;        // the no-ads entitlement
  Engine::ObjectRef<AdsSettings> settings;    // service key, ad units, banner switch, probe address

 private:
  struct VideoRequest {
    Enums::RewardedVideoType pos;
    Action callbackAds;   // the caller's grant
    Action failcallback;  // the caller's failure
    Engine::TaskId lateRewardWait = 0;
  };

  bool IsNoAdsOwned() const { return noAds && noAds->IsPurchasedNoAds(); }
  Engine::Services::AdService& Service() const;
  void OnServiceInitialized();
  void SetUpRewardedVideos();
  void SetUpInterstitials();
  void SetUpBanner();
  Engine::Coroutine WaitForConnectivity(Action reachable);
  void CheckLogMarker();
  void RetryLoad(Engine::Services::AdFormat format, std::int32_t& failures);
  void StopGameTime();
  void RestoreGameTime();
  void PayVideo();
  void FailVideo();

  void OnInterstitialLoaded(const std::string& unit);
  void OnInterstitialLoadFailed(const std::string& unit, const std::string& reason);
  void OnInterstitialDisplayed(const std::string& unit);
  void OnInterstitialClosed(const std::string& unit);
  void OnRewardedLoaded(const std::string& unit);
  void OnRewardedLoadFailed(const std::string& unit, const std::string& reason);
  void OnRewardedDisplayed(const std::string& unit);
  void OnRewardedDisplayFailed(const std::string& unit, const std::string& reason);
  void OnRewardReceived(const std::string& unit);
  void OnRewardedHidden(const std::string& unit);

  bool inert = false;                     // a later manager: does nothing
  bool isInit = false;                    // initialisation started
  bool servicesSetUp = false;             // the service came up and its events are heard
  Action initCallback;                    // Init's action, run once the service is up
  std::int32_t interstitalRetryAttempt = 0;  // consecutive load failures
  std::int32_t rewardedRetryAttempt = 0;     // consecutive load failures
  float timeCooldownShowAds = 0;          // game seconds before another interstitial may show
  std::string _bannerAdUnitId;            // the banner unit in use
  bool _bannerIsShowed = false;           // the banner is on screen
  std::optional<VideoRequest> videoRequest;  // the video on its way, if any
  bool adOnScreen = false;
  float timeScaleBeforeAd = 1;
  std::vector<Engine::Connection> serviceEvents;
};

}  // namespace Vessik::Ads
