/*
 * Follows advertisement reports from a component to a recording analytics service, which keeps
 * them in lists for comparison. Direct calls become design events, while impressions raised by the
 * ad service arrive as revenue entries. Waking a component starts the analytics service and makes
 * that component the current instance, so the recording service is installed before a component is
 * made.
 */
#include "foundation/analytics/AdAnalytics.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/AdService.h"
#include "platform/services/RecordingAnalytics.h"
#include "support/TestGame.h"

namespace Vessik::Analytics {
namespace {

using Design = Engine::Services::RecordingAnalytics::Design;

class AdAnalyticsTest : public ::testing::Test {
 protected:
  AdAnalytics& Make() { return Engine::SceneObject::Create("AdAnalytics").Add<AdAnalytics>(); }

  // Declared before analytics because members are initialised in this order and Install needs the
  // game.
  Testing::TestGame test;
  Engine::Services::RecordingAnalytics& analytics = Engine::Services::RecordingAnalytics::Install(test.game());
};

TEST_F(AdAnalyticsTest, WakingStartsTheServiceKeepsItsObjectAndTheLastOneIsInstance) {
  auto& first = Make();
  EXPECT_EQ(analytics.initializeCount, 1);
  EXPECT_EQ(AdAnalytics::Instance(), &first);
  EXPECT_EQ(first.Owner().OwningScene(), &test.game().Scenes().KeptScene());
  auto& second = Make();
  EXPECT_EQ(AdAnalytics::Instance(), &second);
  EXPECT_EQ(analytics.initializeCount, 2);
  Engine::Destroy(second.Owner());
  test.StepFrames(1);
  // Destroying the latest copy leaves no instance: the role does not fall back to the first one,
  // which was not destroyed.
  EXPECT_EQ(AdAnalytics::Instance(), nullptr);
}

TEST_F(AdAnalyticsTest, AdvertisementEventsGoStraightToTheServiceWithoutAValue) {
  auto& ads = Make();
  ads.ClickAds();
  ads.ShowAdsSuccess(AdAnalytics::AdsType::Video);
  ads.ShowAdsSuccess(AdAnalytics::AdsType::Banner);
  ads.ShowAdsSuccess(AdAnalytics::AdsType::Inter);
  ads.LoadAdsFail(AdAnalytics::AdsType::Video);
  ads.LoadAdsFail(AdAnalytics::AdsType::Inter);
  ads.ShowRewardAt(Enums::RewardedVideoType::level_fail_popup_clean_box_rewarded);
  ads.DontShowAds();
  // Eight calls give six events: showing a Video or a Banner adds none, whereas failing to load a
  // Video does. The reward position follows its event name after a colon.
  EXPECT_EQ(analytics.designEvents, (std::vector<Design>{{"Click_Inter", std::nullopt},
                                                         {"Show_Inter", std::nullopt},
                                                         {"Load_Ads_Fail:Video", std::nullopt},
                                                         {"Load_Ads_Fail:Inter", std::nullopt},
                                                         {"RewardPos:level_fail_popup_clean_box_rewarded", std::nullopt},
                                                         {"Not_Show_Ads", std::nullopt}}));
}

TEST_F(AdAnalyticsTest, EachImpressionOfTheAdServiceReachesTheRevenueHookOnce) {
  Make();
  Make();  // a second copy: still one report per impression
  Engine::Services::AdImpression impression{"Sandbox", "rv-unit", "Video", "shop_earn_gold_rewarded", 0.01};
  Engine::Services::AdService::Current().ImpressionReported.Invoke(impression);
  // Two components are awake, so one report per component would yield two entries.
  ASSERT_EQ(analytics.adRevenues.size(), 1u);
  EXPECT_EQ(analytics.adRevenues[0].placement, "shop_earn_gold_rewarded");
}

}  // namespace
}  // namespace Vessik::Analytics
