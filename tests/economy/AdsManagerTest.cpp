/*
 * Drives AdsManager against a sandbox ad service that fills, shows, fails or rewards ads as each
 * test sets it up. Frames are stepped by hand, and the tests then read callbacks, analytics
 * events, logs and the time scale. A request hands its actions to the manager, the service's
 * events decide which of them runs, and each may run at most once. Settings read at start, such as
 * owned no-ads, must be in place before the manager is made. The last part swaps the sandbox's
 * easy start for a failing one and lets a loopback server answer the connectivity probe.
 */
#include "economy/AdsManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "AdsFixture.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Time.h"
#include "platform/net/WebClient.h"
#include "support/LoopbackServer.h"

namespace Vessik::Ads {
namespace {

using Engine::LogLevel;
using Engine::Time;
using Enums::RewardedVideoType;

class AdsManagerTest : public Testing::AdsFixture {
 protected:
  // Game times at which the manager asked for a rewarded video, over `seconds` of frames.
  std::vector<double> VideoLoadTimes(double seconds) {
    std::vector<double> times;
    // Starting from the present count leaves out loads made before the call.
    int seen = ads().LoadCount(AdFormat::Rewarded);
    for (int frame = 0; frame < seconds * 60; ++frame) {
      test.StepFrames(1);
      // A loop rather than a single test, so two loads in one frame give two entries.
      for (; seen < ads().LoadCount(AdFormat::Rewarded); ++seen) times.push_back(Time::GameTimePrecise());
    }
    return times;
  }
};

TEST_F(AdsManagerTest, TwoInterstitialRequestsTenSecondsApartShowOnlyTheFirstAndRunBothActionsAtOnce) {
  auto& manager = StartAds();
  int actions = 0;
  manager.ShowInterAd([&] { ++actions; });
  // The action runs within the call itself, without waiting for the interstitial to be shown or
  // closed.
  EXPECT_EQ(actions, 1);
  test.StepSeconds(10);  // the first plays for 2 s of it
  EXPECT_GT(manager.TimeCooldownShowAds(), 0);
  manager.ShowInterAd([&] { ++actions; });
  EXPECT_EQ(actions, 2);
  test.StepSeconds(ShowSeconds + 0.1);
  // The second request is recorded as a click but has no Show_Inter, since the cooldown was still
  // running.
  EXPECT_EQ(DesignNames(), (std::vector<std::string>{"Click_Inter", "Show_Inter", "Click_Inter"}));
}

TEST_F(AdsManagerTest, TheCooldownStartsEvenWhenNoInterstitialIsReady) {
  sandbox().fillRate = 0;
  auto& manager = StartAds();
  EXPECT_FALSE(manager.IsInterstitialReady());
  manager.ShowInterAd({});
  // Full length although nothing was shown, so asking again at once does not help. With no ad on
  // screen game time keeps running, and all 12 seconds below come off.
  EXPECT_EQ(manager.TimeCooldownShowAds(), AdsManager::CooldownSeconds);
  test.StepSeconds(12);
  EXPECT_NEAR(manager.TimeCooldownShowAds(), AdsManager::CooldownSeconds - 12, 0.05);
}

TEST_F(AdsManagerTest, WithNoAdsOwnedThereIsNoInterstitialNorBannerButVideosStillPay) {
  // Set before the manager is made, because it decides at the start whether interstitials are
  // loaded at all.
  noAds().SetIsPurchasedNoAds(true);
  auto& manager = StartAds();
  EXPECT_EQ(ads().LoadCount(AdFormat::Interstitial), 0);
  int actions = 0;
  manager.ShowInterAd([&] { ++actions; });
  EXPECT_EQ(actions, 1);
  manager.ShowBanner();
  EXPECT_FALSE(manager.isBannerShowed());
  EXPECT_FALSE(ads().IsBannerShown("banner"));
  // With no-ads owned not even the click is recorded.
  EXPECT_TRUE(analytics().designEvents.empty());

  int paid = 0;
  manager.ShowVideoAds(RewardedVideoType::home_extralife_rewarded, [&] { ++paid; }, {});
  test.StepFrames(1);
  PlayToTheEnd();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(DesignNames(), std::vector<std::string>{"RewardPos:home_extralife_rewarded"});
}

TEST_F(AdsManagerTest, ACompletedVideoRunsTheActionThenReportsThePlacementAndStartsTheCooldown) {
  auto& manager = StartAds();
  std::vector<std::string> seenAtGrant;
  // Takes a copy of the event names at the moment of the grant. It is found empty later, which
  // proves that the action ran before the placement was reported.
  manager.ShowVideoAds(RewardedVideoType::shop_earn_gold_rewarded, [&] { seenAtGrant = DesignNames(); }, [] { FAIL(); });
  // Read before any frame has passed, so the cooldown begins with the request and not when the
  // video closes.
  EXPECT_EQ(manager.TimeCooldownShowAds(), AdsManager::CooldownSeconds);
  test.StepFrames(1);
  EXPECT_EQ(Time::Scale(), 0);  // the video is on screen
  PlayToTheEnd();
  EXPECT_TRUE(seenAtGrant.empty());
  EXPECT_EQ(DesignNames(), std::vector<std::string>{"RewardPos:shop_earn_gold_rewarded"});
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(logs().Contains(LogLevel::Info, "ShowVideoAds shop_earn_gold_rewarded callback False"));
  EXPECT_TRUE(logs().Contains(LogLevel::Info, "OnRewardedAdReceivedRewardEvent callbackAds end"));
  EXPECT_GT(manager.TimeCooldownShowAds(), 29);  // game time stood still while the video played
}

TEST_F(AdsManagerTest, NoVideoReadyRunsOnlyThisRequestsFailure) {
  sandbox().fillRate = 0;
  auto& manager = StartAds();
  int failed = 0;
  manager.ShowVideoAds(RewardedVideoType::in_game_powerup_rewarded, [] { FAIL(); }, [&] { ++failed; });
  EXPECT_EQ(failed, 1);
  // Had the first request's failure action been kept, it would run a second time here.
  manager.ShowVideoAds(RewardedVideoType::in_game_powerup_rewarded, {}, {});  // nobody's failure runs
  EXPECT_EQ(failed, 1);
  // A video that could not be shown starts no cooldown, unlike an interstitial that was not ready.
  EXPECT_EQ(manager.TimeCooldownShowAds(), 0);
}

TEST_F(AdsManagerTest, FailedLoadsBackOffTwoFourEightUpToSixtyFourSecondsOfGameTime) {
  sandbox().fillRate = 0;
  sandbox().loadSeconds = 0;
  MakeManager();
  // The first load and seven retries make eight. The waits add up to 190 seconds, and the last
  // second absorbs the frame or two that each step arrives late.
  auto times = VideoLoadTimes(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
  ASSERT_EQ(times.size(), 8u);
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (std::size_t i = 0; i + 1 < times.size(); ++i) {
    // One frame for the failure to arrive, at most one more for the call to come due.
    EXPECT_NEAR(times[i + 1] - times[i], expected[i] + 1.5 / 60, 0.6 / 60) << "after failure " << i + 1;
  }

  Time::SetScale(0);  // nothing passes while game time stands still
  EXPECT_TRUE(VideoLoadTimes(200).empty());
  Time::SetScale(1);

  sandbox().fillRate = 1;  // the next load fills and clears the count
  // The next 64-second wait began about a second before, so exactly one load falls into this
  // window. It fills, and no retry follows.
  ASSERT_EQ(VideoLoadTimes(64).size(), 1u);
  EXPECT_TRUE(AdsManager::Instance()->IsRewardedAdReady());
  sandbox().fillRate = 0;
  AdsManager::Instance()->ShowVideoAds(RewardedVideoType::home_extralife_rewarded, {}, {});
  test.StepFrames(1);
  // Once the video closes, the next load fails at once. Its retry comes after 2 seconds and not
  // 64, which shows that the filled load reset the count.
  auto afterSuccess = VideoLoadTimes(ShowSeconds + 2.5);
  ASSERT_EQ(afterSuccess.size(), 2u);  // the load after the close, then one retry
  EXPECT_NEAR(afterSuccess[1] - afterSuccess[0], 2 + 1.5 / 60, 0.6 / 60);
}

// Changes from the plain reading: game time and each request's actions.

TEST_F(AdsManagerTest, TheTimeScaleBeforeTheAdComesBackAndAPauseDuringItStays) {
  auto& manager = StartAds();
  Time::SetScale(0.5f);
  manager.ShowInterAd({});
  test.StepFrames(1);
  EXPECT_EQ(Time::Scale(), 0);
  test.StepSeconds(ShowSeconds + 0.1);
  // Half speed was set before the ad, so restoring a plain 1 would be wrong.
  EXPECT_EQ(Time::Scale(), 0.5f);

  Time::SetScale(1);
  manager.ShowVideoAds(RewardedVideoType::level_fail_popup_extra_time_rewarded, {}, {});
  test.StepFrames(1);
  Levels::LevelTimeManager::PauseGame();  // the player paused behind the ad
  PlayToTheEnd();
  // The end of the ad must not lift the player's own pause; only UnPauseGame does, and it returns
  // to 1 and not to the ad's 0.
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Levels::LevelTimeManager::IsGamePaused());
  Levels::LevelTimeManager::UnPauseGame();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsManagerTest, AVideoThatFailsToDisplayRestoresTimeAndFailsItsRequestOnce) {
  auto& manager = StartAds();
  int failed = 0;
  manager.ShowVideoAds(RewardedVideoType::level_fail_popup_clean_box_rewarded, [] { FAIL(); }, [&] { ++failed; });
  test.StepFrames(1);
  ads().Events(AdFormat::Rewarded).DisplayFailed.Invoke("rv", "the player's device ran out of memory");
  // The first event already used up the request, so a repeat finds nothing to fail.
  ads().Events(AdFormat::Rewarded).DisplayFailed.Invoke("rv", "again");
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsManagerTest, AVideoHiddenWithoutRewardFailsOneRealSecondLater) {
  sandbox().videoWatchedToEnd = false;
  auto& manager = StartAds();
  int failed = 0;
  manager.ShowVideoAds(RewardedVideoType::home_extralife_rewarded, [] { FAIL(); }, [&] { ++failed; });
  test.StepFrames(1);
  // The video has just been hidden, and the request is still open: a reward may yet come, so the
  // failure waits.
  test.StepSeconds(ShowSeconds + 0.05);  // hidden now
  EXPECT_EQ(failed, 0);
  Time::SetScale(0);  // the wait is on real time
  test.StepSeconds(1);
  EXPECT_EQ(failed, 1);
  // Well past the wait, to show that the failure does not run again.
  test.StepSeconds(5);
  EXPECT_EQ(failed, 1);
}

TEST_F(AdsManagerTest, ARewardJustAfterTheClosePaysAndNothingFails) {
  sandbox().rewardAfterHidden = true;
  auto& manager = StartAds();
  int paid = 0;
  manager.ShowVideoAds(RewardedVideoType::home_extralife_rewarded, [&] { ++paid; }, [] { FAIL(); });
  test.StepFrames(1);
  PlayToTheEnd();
  // Longer than the one-second wait, so a failure still pending after the late reward would run
  // here and fail the test.
  test.StepSeconds(2);
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsManagerTest, ANewVideoDuringTheWaitForALateRewardFailsTheEarlierRequestFirst) {
  sandbox().videoWatchedToEnd = false;
  // Loads finish at once, so the next video is ready within the one second in which the first
  // request still waits.
  sandbox().loadSeconds = 0;
  auto& manager = StartAds();
  int firstFailed = 0, secondPaid = 0;
  manager.ShowVideoAds(RewardedVideoType::home_extralife_rewarded, [] { FAIL(); }, [&] { ++firstFailed; });
  test.StepFrames(1);
  test.StepSeconds(ShowSeconds + 0.1);  // hidden, and the next video loaded
  ASSERT_EQ(firstFailed, 0);
  sandbox().videoWatchedToEnd = true;
  manager.ShowVideoAds(RewardedVideoType::shop_earn_gold_rewarded, [&] { ++secondPaid; }, [] { FAIL(); });
  // Checked before any frame passes: the new request closes the old one inside its own call.
  // Otherwise the second video's reward could be credited to the first request.
  EXPECT_EQ(firstFailed, 1);
  test.StepFrames(1);
  PlayToTheEnd();
  EXPECT_EQ(secondPaid, 1);
  EXPECT_EQ(firstFailed, 1);
}

TEST_F(AdsManagerTest, ARewardTooLateOrTwiceGrantsNothingMore) {
  auto& manager = StartAds();
  int paid = 0;
  manager.ShowVideoAds(RewardedVideoType::shop_earn_gold_rewarded, [&] { ++paid; }, {});
  test.StepFrames(1);
  PlayToTheEnd();
  // The grant has already been used up, so this only leaves a log line.
  ads().Events(AdFormat::Rewarded).RewardReceived.Invoke("rv");  // a second reward event
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(logs().Contains(LogLevel::Info, "OnRewardedAdReceivedRewardEvent callbackAds is True"));

  test.StepSeconds(LoadSeconds + 0.1);
  // An empty action must replace the earlier one; if that were still held, paid would rise to 2.
  // The placement is reported all the same.
  manager.ShowVideoAds(RewardedVideoType::home_extralife_rewarded, {}, {});  // no actions of its own
  test.StepFrames(1);
  PlayToTheEnd();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(DesignNames(),
            (std::vector<std::string>{"RewardPos:shop_earn_gold_rewarded", "RewardPos:home_extralife_rewarded"}));

  int failed = 0;
  sandbox().videoWatchedToEnd = false;
  test.StepSeconds(LoadSeconds + 0.1);
  manager.ShowVideoAds(RewardedVideoType::home_extralife_rewarded, [&] { ++paid; }, [&] { ++failed; });
  test.StepFrames(1);
  PlayToTheEnd();
  // Passes the one-second wait, so the request has failed and is closed. A reward after that must
  // not pay as well.
  test.StepSeconds(1.1);
  ads().Events(AdFormat::Rewarded).RewardReceived.Invoke("rv");  // after the wait: too late
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(failed, 1);
}

TEST_F(AdsManagerTest, ASecondManagerIsInert) {
  auto& first = StartAds();
  auto& events = ads().Events(AdFormat::Rewarded);
  // Counted before the second manager wakes. If it subscribed too, every ad event would be handled
  // twice.
  std::size_t listeners = events.RewardReceived.ListenerCount();
  int loads = ads().LoadCount(AdFormat::Rewarded);
  auto& second = MakeManager("AnotherAdsManager");
  test.StepSeconds(12);
  EXPECT_EQ(AdsManager::Instance(), &first);
  EXPECT_EQ(events.RewardReceived.ListenerCount(), listeners);
  EXPECT_EQ(ads().Events(AdFormat::Interstitial).Hidden.ListenerCount(), 1u);
  EXPECT_EQ(ads().LoadCount(AdFormat::Rewarded), loads);
  EXPECT_EQ(logs().Count(LogLevel::Info, "AdsManager started"), 1);
  EXPECT_TRUE(logs().Contains(LogLevel::Warning, "A second AdsManager woke on AnotherAdsManager"));
  int failed = 0;
  // A video is loaded and the first manager could show it, yet the second fails the request
  // instead of leaving the caller waiting.
  second.ShowVideoAds(RewardedVideoType::home_extralife_rewarded, [] { FAIL(); }, [&] { ++failed; });
  EXPECT_EQ(failed, 1);
}

TEST_F(AdsManagerTest, TheBannerShowsOnceTheServiceIsUpAndHides) {
  auto& manager = MakeManager();
  manager.ShowBanner();  // the service is not up yet
  EXPECT_FALSE(manager.isBannerShowed());
  // Lets the service come up, after which the same call succeeds.
  test.StepFrames(2);
  EXPECT_TRUE(logs().Contains(LogLevel::Info, "Banner Init Start"));
  manager.ShowBanner();
  EXPECT_TRUE(ads().IsBannerShown("banner"));
  manager.HideBanner();
  EXPECT_FALSE(ads().IsBannerShown("banner"));
  EXPECT_FALSE(manager.isBannerShowed());
}

TEST_F(AdsManagerTest, InitRunsOnceWithTheServiceKeyAndItsActionWhenTheServiceIsUp) {
  auto& manager = MakeManager();
  int up = 0;
  // Adding 1 here and 10 below makes the total tell which action ran: 1 for the first alone, 10
  // for the second, 11 for both.
  manager.Init([&] { up += 1; });  // before the manager starts: this one counts
  manager.Init([&] { up += 10; });  // already under way: ignored
  EXPECT_EQ(up, 0);
  test.StepFrames(2);
  EXPECT_EQ(up, 1);
  EXPECT_EQ(ads().ServiceKey(), "key-1");
  EXPECT_TRUE(logs().Contains(LogLevel::Info, "Ads service initialised: False"));
  EXPECT_TRUE(logs().Contains(LogLevel::Info, "Ads initialisation ended"));
  std::size_t listeners = ads().Events(AdFormat::Rewarded).Loaded.ListenerCount();
  ads().Initialized.Invoke();  // a service that reports itself up again
  EXPECT_EQ(up, 1);
  // Subscribing again on a repeated report would make the manager handle each event twice.
  EXPECT_EQ(ads().Events(AdFormat::Rewarded).Loaded.ListenerCount(), listeners);
}

TEST_F(AdsManagerTest, TheEngineLogIsOnExactlyWhenTheMarkerFileIsInTheDataFolder) {
  EXPECT_EQ(AdsManager::de("dGFybndpY2tfbG9n"), "tarnwick_log");
  // Encoding and decoding undo each other, so the text comes back unchanged.
  EXPECT_EQ(AdsManager::de(AdsManager::en("/tarnwick_log")), "/tarnwick_log");
  // Set to the opposite of what is expected, so the change can only come from the manager; the
  // second half does the same the other way round.
  Engine::Log::SetEnabled(true);
  StartAds();
  EXPECT_FALSE(Engine::Log::IsEnabled());

  RelaunchAds();
  std::ofstream(test.dataFolder() / "tarnwick_log") << "";
  Engine::Log::SetEnabled(false);
  MakeManager();
  // Waking leaves the log alone; the marker file is looked for by the time the first frame has
  // run.
  EXPECT_FALSE(Engine::Log::IsEnabled());
  test.StepFrames(1);
  EXPECT_TRUE(Engine::Log::IsEnabled());
}

}  // namespace
}  // namespace Vessik::Ads

namespace Vessik::Ads {
namespace {

// The connectivity probe answered by a loopback server: unavailable at first.
struct ProbeServer {
  ProbeServer() {
    server.Routes().Get("/probe", [this](const httplib::Request&, httplib::Response& reply) {
      // The incremented value is kept in a local, so the answer depends on this request's own
      // number. With failingProbes at 2, requests 1 and 2 get 503 and the third gets 200.
      int hit = ++hits;
      reply.status = hit <= failingProbes ? 503 : 200;
    });
    server.Start();
  }
  // Atomic because the handler raises it on the server's thread while the test reads it. It is
  // declared before the server, so it is destroyed after it and outlives the handler that uses it.
  std::atomic<int> hits{0};
  int failingProbes = 2;
  Testing::LoopbackServer server;
};

// The server comes first, so the ad settings can name it.
class AdsConnectivityTest : public ProbeServer, public Testing::AdsFixture {
 protected:
  AdsConnectivityTest() : AdsFixture(server.Url("/probe")) {}

  // Steps frames until the server has answered `count` probes and the last answer has arrived.
  void StepUntilProbes(int count) {
    // The limit is on real time, since the answers come over a real socket. Without it a probe
    // that never came would hang the test.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (hits < count && std::chrono::steady_clock::now() < deadline) {
      test.StepFrames(1);
      // Gives the server's thread a moment to answer, so that game time does not race far ahead of
      // the network.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Also catches one probe too many, not just one too few.
    ASSERT_EQ(hits, count);
    // The server counts a probe before its reply has reached the client, so the count alone does
    // not mean that the manager knows the result.
    while (Engine::Net::WebClient::Current().RunningCount() > 0 && std::chrono::steady_clock::now() < deadline) {
      test.StepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

TEST_F(AdsConnectivityTest, TheProbeRepeatsEveryTenGameSecondsAndItsFirstSuccessInitialisesAgain) {
  sandbox().initialization = Engine::Services::SandboxAdSettings::Initialization::Fail;
  MakeManager();
  StepUntilProbes(1);
  test.StepFrames(2);
  EXPECT_FALSE(ads().IsInitialized());
  // The service would now come up if asked, but the manager asks again only after a probe
  // succeeds.
  sandbox().initialization = Engine::Services::SandboxAdSettings::Initialization::Succeed;

  test.StepSeconds(AdsManager::ConnectivityRetrySeconds - 1);
  // One second short of the interval, so no second probe may have gone out.
  EXPECT_EQ(hits, 1);
  StepUntilProbes(2);
  test.StepSeconds(AdsManager::ConnectivityRetrySeconds - 1);
  EXPECT_EQ(hits, 2);
  // The third probe is the first to get 200, and it is what starts the initialisation again.
  StepUntilProbes(3);
  test.StepFrames(2);
  EXPECT_TRUE(ads().IsInitialized());
  // Three intervals of ten seconds, enough for three more probes if the repetition were still
  // running.
  test.StepSeconds(30);
  EXPECT_EQ(hits, 3);  // the wait has ended
}

}  // namespace
}  // namespace Vessik::Ads
