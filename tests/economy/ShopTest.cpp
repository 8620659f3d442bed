/*
 * Drives the shop screen through its two ways of giving gold: a free grant every six hours and a
 * rewarded video with a limit per window. The fixture builds the assets, wires the screen to them
 * and steps time until a video is loaded. A grant raises the gold, which feeds the chest, and
 * stores the time taken; the label, button and badge follow the remaining time. Clock changes,
 * failed videos and scheduled reminders are checked on the same screen.
 */
#include "economy/Shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "economy/Chest.h"
#include "economy/FreeGoldButtonNotificationController.h"
#include "economy/FreeGoldButtonTextController.h"
#include "platform/engine/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "social/NotificationContent.h"
#include "support/NotificationHarness.h"

namespace Vessik::Economy {
namespace {

constexpr int SixHours = 21600;
constexpr int Day = 86400;

// The shop screen as its builder makes it: the shop, the free-gold button
// with its label and badge, and a loading circle; over the gold (feeding a
// chest), the free-gold log and the gold-video log, and the ad facade.
class ShopTest : public Testing::AdsFixture {
 protected:
  ShopTest() { AddAssets(); }

  void AddAssets() {
    auto& assets = game().Assets();
    chest = &assets.Add<Chest>("GoldChest", {{"target", 1000}});
    gold = &assets.Add<Resource>("Gold", {{"maximum", 9999999}, {"amount", 100}, {"chest", "GoldChest"}});
    freeGoldLog = &assets.Add<FreeGoldLog>("FreeGoldLog");
    videoLog = &assets.Add<WatchedRewardedAdsLog>("WatchedRewardedAdsLog", {{"maxRewardedAdInOneDay", 10}});
  }
  // The relaunch comes first, and AddAssets then points the fixture's members at the new run's
  // assets. A test must call OpenShop again afterwards, since the screen is built from those
  // pointers.
  void Reopen() {
    RelaunchAds();
    AddAssets();
  }

  Shop& OpenShop() {
    MakeManager();
    auto& root = Engine::SceneObject::Create("Shop");
    // The root stays inactive until every reference below is set, so that no component starts with
    // a null shop, button or log.
    root.SetActive(false);
    shop = &root.Add<Shop>();
    shop->gold = gold;
    shop->freeGoldLog = freeGoldLog;
    shop->rewardedAdsLog = videoLog;
    circle = &Engine::SceneObject::Create("LoadingCircle", &root.transform());
    // Switched off on its own, so activating the root later does not show it.
    circle->SetActive(false);
    shop->loadingCircle = circle;

    auto& buttonObject = Engine::SceneObject::Create("FreeGoldButton", std::make_unique<Engine::Widgets::RectTransform>(),
                                                     &root.transform());
    button = &buttonObject.Add<Engine::Widgets::Button>();
    auto& labelObject = Engine::SceneObject::Create("Label", std::make_unique<Engine::Widgets::RectTransform>(),
                                                    &buttonObject.transform());
    label = &labelObject.Add<Engine::Widgets::Text>();
    auto& text = labelObject.Add<FreeGoldButtonTextController>();
    text.shop = shop;
    text.button = button;
    badge = &Engine::SceneObject::Create("Badge", &buttonObject.transform());
    auto& badgeController = buttonObject.Add<FreeGoldButtonNotificationController>();
    badgeController.shop = shop;
    badgeController._notification = badge;
    root.SetActive(true);
    test.StepSeconds(LoadSeconds + 0.1);  // started, and a video loaded
    // Drops whatever was sent while opening, so a test sees only the events it causes itself.
    analytics().Clear();
    return *shop;
  }

  Chest* chest = nullptr;
  Resource* gold = nullptr;
  FreeGoldLog* freeGoldLog = nullptr;
  WatchedRewardedAdsLog* videoLog = nullptr;
  Shop* shop = nullptr;
  Engine::SceneObject* circle = nullptr;
  Engine::SceneObject* badge = nullptr;
  Engine::Widgets::Button* button = nullptr;
  Engine::Widgets::Text* label = nullptr;
};

TEST_F(ShopTest, OnTheFirstRunTheFreeGoldIsReadyAndBadged) {
  OpenShop();
  EXPECT_LE(shop->RemainingTime(), 0);
  EXPECT_EQ(label->text, "GET");
  EXPECT_TRUE(button->interactable);
  EXPECT_TRUE(badge->IsActiveSelf());
}

TEST_F(ShopTest, FreeGoldFeedsTheChestAndStartsTheSixHourClock) {
  OpenShop();
  test.StepSeconds(2);
  shop->GiveFreeGold(50);
  EXPECT_EQ(gold->Amount(), 150);
  EXPECT_EQ(chest->Amount(), 50);
  EXPECT_EQ(freeGoldLog->LastFreeGoldTakenTime(), Engine::Clock::NowUtc());
  EXPECT_EQ(DesignNames(), std::vector<std::string>{"get_daily_free_coin"});
  test.StepFrames(1);
  // A single frame after the grant already takes the label below 06:00:00.
  EXPECT_EQ(label->text, "05:59:59");
  EXPECT_FALSE(button->interactable);
  EXPECT_FALSE(badge->IsActiveSelf());

  shop->GiveFreeGold(50);  // not ready: nothing
  EXPECT_EQ(gold->Amount(), 150);

  Reopen();
  OpenShop();
  // Without a stored time the gold would be ready and this would be zero or less. The two seconds
  // allow for the time OpenShop steps through.
  EXPECT_GT(shop->RemainingTime(), SixHours - 2);
  EXPECT_LE(shop->RemainingTime(), SixHours);
}

TEST_F(ShopTest, TheTestingAidLeavesThreeSeconds) {
  OpenShop();
  shop->GiveFreeGold(50);
  shop->TakeToLastThreeSeconds();
  EXPECT_EQ(shop->RemainingTime(), 3);
  // No frame is stepped after the call, so the call itself has to refresh the label.
  EXPECT_EQ(label->text, "00:00:03");
  test.StepSeconds(3.1);
  EXPECT_EQ(label->text, "GET");
  EXPECT_TRUE(badge->IsActiveSelf());
}

TEST_F(ShopTest, SettingTheClockBackShowsNoMoreThanOneIntervalAndMintsNoGold) {
  OpenShop();
  shop->GiveFreeGold(50);
  test.MoveClock(-3 * 3600);
  test.StepSeconds(1.5);
  // The taken time now lies three hours ahead, which by plain subtraction would leave nine hours;
  // the result is capped at six.
  EXPECT_EQ(shop->RemainingTime(), SixHours);
  test.MoveClock(3 * 3600);
  test.StepSeconds(1.5);
  // Returning the clock leaves only the two steps of 1.5 seconds as elapsed time, so the cap did
  // not rewrite the stored taken time.
  EXPECT_NEAR(shop->RemainingTime(), SixHours - 3, 1);
  shop->GiveFreeGold(50);
  EXPECT_EQ(gold->Amount(), 150);

  Reopen();
  freeGoldLog->SetLastFreeGoldTakenTime(Engine::Clock::NowUtc().AddDays(2));  // damaged: further than a day ahead
  OpenShop();
  EXPECT_EQ(shop->RemainingTime(), SixHours);
  // Beyond a day ahead the cap is not enough: the stored time itself is pulled back, so the wait
  // can run out.
  EXPECT_LE(freeGoldLog->LastFreeGoldTakenTime(), Engine::Clock::NowUtc());
}

TEST_F(ShopTest, AGoldVideoPaysInOrderCircleLogGoldThenTheEvent) {
  OpenShop();
  std::vector<std::string> order;
  Engine::Object listener;
  auto counted = videoLog->RewardedAdCountChanged.Subscribe(listener, [&] {
    // Takes a snapshot at the moment of counting. The word circle would appear if the loading
    // circle were still showing, and the gold amount tells whether the payment came first.
    order.push_back("count " + std::to_string(videoLog->Counter()) + (circle->IsActiveSelf() ? " circle" : "") +
                    " gold " + std::to_string(gold->Amount()));
  });
  auto paid = gold->ValueChanged.Subscribe(listener, [&](int amount) {
    order.push_back("gold " + std::to_string(amount) + " events " + std::to_string(DesignNames().size()));
  });
  shop->ShowRewardedAdToAddGold(40);
  EXPECT_TRUE(circle->IsActiveSelf());
  test.StepFrames(1);
  PlayToTheEnd();
  EXPECT_FALSE(circle->IsActiveSelf());
  // At the count the circle is already hidden and the gold is still 100; at 140 no event has been
  // sent yet. Moving any of these steps changes the strings.
  EXPECT_EQ(order, (std::vector<std::string>{"count 1 gold 100", "gold 140 events 0"}));
  EXPECT_EQ(chest->Amount(), 40);
  EXPECT_EQ(DesignNames(), (std::vector<std::string>{"rew_coin", "RewardPos:shop_earn_gold_rewarded"}));
}

TEST_F(ShopTest, AFailedGoldVideoOnlyHidesTheCircle) {
  // Set before OpenShop, which loads a video; set later, it would leave that video ready to play.
  sandbox().fillRate = 0;
  OpenShop();
  shop->ShowRewardedAdToAddGold(40);
  // Checked without stepping a frame: the failure hides the circle within the call itself.
  EXPECT_FALSE(circle->IsActiveSelf());
  EXPECT_EQ(videoLog->Counter(), 0);
  EXPECT_EQ(gold->Amount(), 100);
}

TEST_F(ShopTest, TheEleventhGoldVideoOfAWindowIsRefusedWithoutAnAdRequest) {
  OpenShop();
  // Each recorded watch time counts as one video, so ten of them use up the authored daily maximum
  // of 10.
  for (int i = 0; i < 10; ++i) videoLog->SetLastRewardedAdWatchedTime(Engine::Clock::NowUtc());
  logs().Clear();
  shop->ShowRewardedAdToAddGold(40);
  EXPECT_FALSE(circle->IsActiveSelf());
  EXPECT_FALSE(logs().Contains(Engine::LogLevel::Info, "ShowVideoAds"));
  // Gives an ad that opens on a later frame the chance to show up before the check.
  test.StepFrames(2);
  EXPECT_FALSE(ads().IsShowing());
  EXPECT_EQ(gold->Amount(), 100);
}

TEST_F(ShopTest, GoingToTheBackgroundSchedulesTheGoldReminderAboveOneHundredSeconds) {
  auto& notifications = Testing::InstallNotifications(game());
  OpenShop();
  shop->GiveFreeGold(50);
  // Moves 21600 - 7200 = 14400 seconds on, leaving about two hours of the wait.
  test.MoveClock(SixHours - 7200);
  test.StepSeconds(1.5);
  test.LoseFocus();
  auto scheduled = notifications.Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_NEAR(shop->RemainingTime(), 7200, 2);
  EXPECT_EQ(scheduled[0].notification.fireTime, Engine::Clock::Now().AddSeconds(shop->RemainingTime()));
  const auto& goldMessages = Notifications::NotificationContent::GoldMessages();
  Notifications::NotificationMessage message{scheduled[0].notification.title, scheduled[0].notification.text};
  // The reminder may use any of the gold messages, so the test looks for its title and text as a
  // pair in the list.
  EXPECT_NE(std::find(goldMessages.begin(), goldMessages.end(), message), goldMessages.end());

  // Clears the first reminder, so the final check sees only what the second loss of focus
  // schedules.
  notifications.CancelAllNotifications();
  test.RegainFocus();
  // Leaves a little under 90 seconds, below the limit of 100 at which no reminder is scheduled.
  test.MoveClock(7200 - 90);
  test.StepSeconds(1.5);
  ASSERT_LE(shop->RemainingTime(), 100);
  test.LoseFocus();
  EXPECT_TRUE(notifications.Scheduled().empty());
}

}  // namespace
}  // namespace Vessik::Economy
