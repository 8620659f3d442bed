/*
 * Drives the ad service through its events. Starting calls Init, and the service's Initialized
 * event then sets up each format; the rewarded and interstitial set-ups subscribe their handlers
 * before asking for the first ad. Failed loads go through RetryLoad, while an ad on screen passes
 * through StopGameTime and RestoreGameTime, which share the saved time scale. A video's two
 * actions stay in videoRequest from ShowVideoAds until PayVideo or FailVideo takes them out.
 * Interstitials obey a cooldown that videos also restart and OnFrame runs down.
 */
#include "economy/AdsManager.h"

#include <filesystem>
#include <typeindex>

#include "foundation/analytics/AdAnalytics.h"
#include "level/LevelTimeManager.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/net/WebClient.h"

namespace Vessik::Ads {

using Analytics::AdAnalytics;
using Engine::Log;
using Engine::Services::AdFormat;

namespace {
// The marker's file name, kept as Base64 as the game has always kept it.
constexpr std::string_view LogMarkerFileName = "dGFybndpY2tfbG9n";

// The slot belongs to the running game and is keyed by type. OnWake fills it with an AdsManager,
// which the static_cast in Instance relies on.
Engine::ObjectRef<Engine::Component>& Slot() {
  return Engine::Game::Current().Singletons()[std::type_index(typeid(AdsManager))];
}

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void AdsManager::OnWake() {
  Log::Info("AdsManager woke");
  auto& slot = Slot();
  if (slot) {
    inert = true;
    Log::Warning("A second AdsManager woke on {}; it stays inert", Owner().Name());
    return;
  }
  slot = Engine::ObjectRef<Engine::Component>(this);
  Engine::KeepAcrossLoads(Owner());
}

void AdsManager::OnDestroyed() {
  // Only the registered manager clears the slot, so destroying an inert one leaves Instance as it
  // was. HasCurrent is tested first because Slot needs a running game.
  if (Engine::Game::HasCurrent() && Slot().Get() == this) Slot().Reset();
}

AdsManager* AdsManager::Instance() {
  if (!Engine::Game::HasCurrent()) return nullptr;
  return static_cast<AdsManager*>(Slot().Get());
}

void AdsManager::OnStart() {
  if (inert) return;
  Log::Info("AdsManager started");
  if (!settings) Log::Error("AdsManager has no AdsSettings: its ad units and service key are empty");
  Init();
  CheckLogMarker();
}

void AdsManager::OnFrame() {
  // The last step may go slightly below zero, hence the <= 0 test in ShowInterAd.
  if (timeCooldownShowAds > 0) timeCooldownShowAds -= Engine::Time::Delta();
}

Engine::Services::AdService& AdsManager::Service() const { return Engine::Services::AdService::Current(); }

const Keys& AdsManager::platformKeys() const {
  // Static because rvKey and interKey hand out references into the result; a local object would
  // leave them dangling.
  static const Keys none;
  return settings ? settings->androidKeys : none;
}

void AdsManager::Init(Action callback) {
  if (inert || isInit) return;
  isInit = true;
  auto& service = Service();
  Log::Info("Ads service initialised: {}", TrueOrFalse(service.IsInitialized()));
  // The subscription and the stored callback both come before Initialize, so neither is missed if
  // the event is raised during that call.
  serviceEvents.push_back(service.Initialized.Subscribe(*this, [this] { OnServiceInitialized(); }));
  initCallback = std::move(callback);
  service.SetServiceKey(settings ? settings->sdkKey : "");
  service.Initialize();
  // Runs beside the first Initialize and asks again only if the service is still down once a probe
  // has succeeded.
  StartTask(WaitForConnectivity([this] {
    if (!Service().IsInitialized()) Service().Initialize();
  }));
}

void AdsManager::OnServiceInitialized() {
  // A repeated Initialized event stops here. Otherwise each handler would be subscribed twice, and
  // one load failure would count as two.
  if (servicesSetUp) return;
  servicesSetUp = true;
  // The exchange empties the member before the call, so the action can not run twice. It runs
  // ahead of the set-ups below, before they ask for their first ads.
  if (initCallback) std::exchange(initCallback, {})();
  SetUpRewardedVideos();
  // Ownership is read once for the set-up; ShowInterAd and ShowBanner test it again to cover a
  // purchase made later in the session.
  if (!IsNoAdsOwned()) {
    SetUpInterstitials();
    SetUpBanner();
  }
  Log::Info("Ads initialisation ended");
}

void AdsManager::SetUpRewardedVideos() {
  auto& events = Service().Events(AdFormat::Rewarded);
  serviceEvents.push_back(events.Loaded.Subscribe(*this, [this](const std::string& unit) { OnRewardedLoaded(unit); }));
  serviceEvents.push_back(events.LoadFailed.Subscribe(
      *this, [this](const std::string& unit, const std::string& reason) { OnRewardedLoadFailed(unit, reason); }));
  serviceEvents.push_back(events.Displayed.Subscribe(*this, [this](const std::string& unit) { OnRewardedDisplayed(unit); }));
  serviceEvents.push_back(events.DisplayFailed.Subscribe(
      *this, [this](const std::string& unit, const std::string& reason) { OnRewardedDisplayFailed(unit, reason); }));
  serviceEvents.push_back(events.Clicked.Subscribe(*this, [](const std::string&) {}));
  serviceEvents.push_back(events.Hidden.Subscribe(*this, [this](const std::string& unit) { OnRewardedHidden(unit); }));
  serviceEvents.push_back(events.RewardReceived.Subscribe(*this, [this](const std::string& unit) { OnRewardReceived(unit); }));
  LoadVideoAds();
}

void AdsManager::SetUpInterstitials() {
  auto& events = Service().Events(AdFormat::Interstitial);
  serviceEvents.push_back(events.Loaded.Subscribe(*this, [this](const std::string& unit) { OnInterstitialLoaded(unit); }));
  serviceEvents.push_back(events.LoadFailed.Subscribe(
      *this, [this](const std::string& unit, const std::string& reason) { OnInterstitialLoadFailed(unit, reason); }));
  serviceEvents.push_back(
      events.Displayed.Subscribe(*this, [this](const std::string& unit) { OnInterstitialDisplayed(unit); }));
  // A failed display ends like a close: game time is restored and the next interstitial is
  // requested.
  serviceEvents.push_back(events.DisplayFailed.Subscribe(
      *this, [this](const std::string& unit, const std::string&) { OnInterstitialClosed(unit); }));
  serviceEvents.push_back(
      events.Clicked.Subscribe(*this, [](const std::string& unit) { Log::Info("Interstitial clicked: {}", unit); }));
  serviceEvents.push_back(events.Hidden.Subscribe(*this, [this](const std::string& unit) { OnInterstitialClosed(unit); }));
  LoadInterAd();
}

void AdsManager::SetUpBanner() {
  _bannerIsShowed = false;
  _bannerAdUnitId = platformKeys().bannerKey;
  if (!isBannerActive()) return;
  Log::Info("Banner Init Start");
  // This only creates the banner; ShowBanner is what puts it on screen.
  Service().CreateBanner(_bannerAdUnitId);
  Service().SetBannerBackgroundColor(_bannerAdUnitId, Engine::Color::White());
}

Engine::Coroutine AdsManager::WaitForConnectivity(Action reachable) {
  std::string address = settings ? settings->connectivityProbeAddress : "";
  for (bool reached = false; !reached;) {
    auto probe = Engine::Net::WebClient::Current().Get(address);
    // The condition reads the request through a plain pointer, so probe must stay in this
    // coroutine for as long as the wait lasts.
    Engine::Until answered{[request = probe.get()] { return request->done; }};
    co_await answered;
    reached = probe->succeeded;
    // This is game time, so the retries stand still while the time scale is 0.
    if (!reached) co_await Engine::GameSeconds{ConnectivityRetrySeconds};
  }
  reachable();
}

void AdsManager::CheckLogMarker() {
  const auto& folder = Engine::Game::Current().Options().dataFolder;
  std::error_code error;
  // The error_code overload reports trouble without throwing. A path that can not be checked
  // counts as unmarked, as does an empty data folder, and the log goes off.
  bool marked = !folder.empty() && std::filesystem::exists(folder / de(LogMarkerFileName), error);
  Log::SetEnabled(marked);
}

std::string AdsManager::de(std::string_view base64) {
  Engine::Bytes bytes = Engine::Base64::Decode(base64);
  return std::string(bytes.begin(), bytes.end());
}

std::string AdsManager::en(std::string_view text) {
  return Engine::Base64::Encode({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void AdsManager::RetryLoad(AdFormat format, std::int32_t& failures) {
  ++failures;
  // The first failure waits 2 s, the third 8 s, and the sixth and later ones 64 s.
  float delay = static_cast<float>(1 << std::min(MaximumBackOffExponent, failures));
  After(delay, [this, format] { format == AdFormat::Rewarded ? LoadVideoAds() : LoadInterAd(); });
}

void AdsManager::StopGameTime() {
  // Only the first stop saves the scale; a second Displayed event with the ad still up would save
  // the 0 set below.
  if (!adOnScreen) timeScaleBeforeAd = Engine::Time::Scale();
  adOnScreen = true;
  Engine::Time::SetScale(0);
}

void AdsManager::RestoreGameTime() {
  // A reward and the close that follows it both come here. The second call must do nothing, or it
  // would overwrite a scale set in between.
  if (!adOnScreen) return;
  adOnScreen = false;
  if (Levels::LevelTimeManager::IsGamePaused()) {
    Engine::Time::SetScale(0);
    return;
  }
  // Stopped before the ad only by a pause that has since been lifted.
  Engine::Time::SetScale(timeScaleBeforeAd > 0 ? timeScaleBeforeAd : 1);
}

// Interstitials

void AdsManager::ShowInterAd(Action callback) {
  if (!inert && !IsNoAdsOwned()) {
    if (auto* analytics = AdAnalytics::Instance()) analytics->ClickAds();
    if (timeCooldownShowAds <= 0) {
      if (IsInterstitialReady()) Service().Show(AdFormat::Interstitial, interKey(), "");
      // The cooldown restarts even when no interstitial was ready, so the next try is 30 s of game
      // time away.
      timeCooldownShowAds = CooldownSeconds;
    }
  }
  // Runs on every path, also when inert or with no-ads owned, and does not wait for the ad to
  // close. It says nothing about whether an ad was shown.
  if (callback) callback();
}

bool AdsManager::IsInterstitialReady() const { return Service().IsReady(AdFormat::Interstitial, interKey()); }

void AdsManager::LoadInterAd() { Service().Load(AdFormat::Interstitial, interKey()); }

void AdsManager::OnInterstitialLoaded(const std::string& unit) {
  interstitalRetryAttempt = 0;
  Log::Info("Interstitial loaded: {}", unit);
}

void AdsManager::OnInterstitialLoadFailed(const std::string& unit, const std::string& reason) {
  RetryLoad(AdFormat::Interstitial, interstitalRetryAttempt);
  if (auto* analytics = AdAnalytics::Instance()) analytics->LoadAdsFail(AdAnalytics::AdsType::Inter);
  Log::Info("Interstitial failed to load: {} ({})", unit, reason);
}

void AdsManager::OnInterstitialDisplayed(const std::string&) {
  StopGameTime();
  if (auto* analytics = AdAnalytics::Instance()) analytics->ShowAdsSuccess(AdAnalytics::AdsType::Inter);
}

void AdsManager::OnInterstitialClosed(const std::string&) {
  RestoreGameTime();
  LoadInterAd();
}

// Rewarded videos

void AdsManager::ShowVideoAds(Enums::RewardedVideoType pos, Action callback, Action fail) {
  Log::Info("ShowVideoAds {} callback {}", Enums::ToString(pos), TrueOrFalse(!callback));
  // When no video is ready, only the new caller's fail action runs; an earlier request waiting for
  // its reward is left alone.
  if (inert || !IsRewardedAdReady()) {
    if (fail) fail();
    return;
  }
  FailVideo();  // a request still waiting for a late reward gives way
  // Stored before Show, so an event raised during that call already finds its actions.
  videoRequest = VideoRequest{pos, std::move(callback), std::move(fail)};
  Service().Show(AdFormat::Rewarded, rvKey(), std::string(Enums::ToString(pos)));
  // A video holds back interstitials for 30 s, though videos themselves do not check the cooldown.
  timeCooldownShowAds = CooldownSeconds;
}

bool AdsManager::IsRewardedAdReady() const { return Service().IsReady(AdFormat::Rewarded, rvKey()); }

void AdsManager::LoadVideoAds() { Service().Load(AdFormat::Rewarded, rvKey()); }

void AdsManager::OnRewardedLoaded(const std::string& unit) {
  rewardedRetryAttempt = 0;
  Log::Info("Rewarded video loaded: {}", unit);
}

void AdsManager::OnRewardedLoadFailed(const std::string& unit, const std::string& reason) {
  RetryLoad(AdFormat::Rewarded, rewardedRetryAttempt);
  if (auto* analytics = AdAnalytics::Instance()) analytics->LoadAdsFail(AdAnalytics::AdsType::Video);
  Log::Info("Rewarded video failed to load: {} ({})", unit, reason);
}

void AdsManager::OnRewardedDisplayed(const std::string&) {
  StopGameTime();
  Log::Info("ADS:RewardedVideoAdOpenedEvent");
}

void AdsManager::OnRewardedDisplayFailed(const std::string& unit, const std::string& reason) {
  RestoreGameTime();
  LoadVideoAds();
  Log::Info("Rewarded video failed to display: {} ({})", unit, reason);
  // Comes last, so the caller's failure action runs with the ad's time stop already undone and the
  // next video requested.
  FailVideo();
}

void AdsManager::OnRewardReceived(const std::string&) {
  RestoreGameTime();
  LoadVideoAds();
  if (videoRequest) {
    Log::Info("OnRewardedAdReceivedRewardEvent callbackAds end");
    PayVideo();
  } else {
    Log::Info("OnRewardedAdReceivedRewardEvent callbackAds is True");
  }
  Log::Info("ADS:OnRewardedAdReceivedRewardEvent");
  if (auto* analytics = AdAnalytics::Instance()) analytics->ShowAdsSuccess(AdAnalytics::AdsType::Video);
}

void AdsManager::OnRewardedHidden(const std::string&) {
  RestoreGameTime();
  LoadVideoAds();
  // Some services report the reward just after the close.
  if (videoRequest && videoRequest->lateRewardWait == 0) {
    // Real time, because a game-time wait would never end in a paused game. A request still
    // present here has had no reward yet, and a nonzero id means its wait is already running, so a
    // repeated Hidden event starts no second one.
    videoRequest->lateRewardWait = After(LateRewardSeconds, [this] { FailVideo(); }, Engine::TimeBase::Real);
  }
}

void AdsManager::PayVideo() {
  // The request is taken out before its action runs, so that action may ask for another video
  // without the new request being erased here.
  VideoRequest request = std::move(*videoRequest);
  videoRequest.reset();
  // The timer fails whichever request is current when it fires, so one left running could fail the
  // next video.
  if (request.lateRewardWait != 0) CancelCall(request.lateRewardWait);
  if (request.callbackAds) request.callbackAds();
  if (auto* analytics = AdAnalytics::Instance()) analytics->ShowRewardAt(request.pos);
}

void AdsManager::FailVideo() {
  if (!videoRequest) return;
  VideoRequest request = std::move(*videoRequest);
  // Emptied before the failure action, as in PayVideo, so an action that asks again keeps its new
  // request.
  videoRequest.reset();
  if (request.lateRewardWait != 0) CancelCall(request.lateRewardWait);
  if (request.failcallback) request.failcallback();
}

// Banner

void AdsManager::ShowBanner() {
  if (inert || IsNoAdsOwned()) return;
  _bannerAdUnitId = platformKeys().bannerKey;
  // The banner is created only once the service is up. A call made too early leaves the flag
  // false, so a later call can still show it.
  if (isBannerActive() && !_bannerIsShowed && Service().IsInitialized()) {
    Service().ShowBanner(_bannerAdUnitId);
    _bannerIsShowed = true;
  }
}

void AdsManager::HideBanner() {
  // No-ads is not tested, so a banner shown before the purchase can still be hidden. An inert
  // manager has nothing to hide, since its ShowBanner never sets the flag.
  if (isBannerActive() && _bannerIsShowed) {
    Service().HideBanner(_bannerAdUnitId);
    _bannerIsShowed = false;
  }
}

}  // namespace Vessik::Ads
