// The pause and confirmation popups, the out-of-boxes popup's layout, label
// and gold button, and the gold-for-video offer, through the popup manager
// and the sandbox ad service.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "economy/AdsManager.h"
#include "economy/Costs.h"
#include "economy/Resource.h"
#include "economy/WatchedRewardedAdsForAdditionalTimeLog.h"
#include "economy/WatchedRewardedAdsLog.h"
#include "foundation/SaveDataLogger.h"
#include "foundation/analytics/AdAnalytics.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Clock.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/SandboxAdService.h"
#include "platform/services/SandboxAdSettings.h"
#include "ui/BuyPowerUpPopupController.h"
#include "ui/OutOfBoxPopupButtonController.h"
#include "ui/OutOfBoxesPopupLayoutController.h"
#include "ui/OutOfBoxesRewardedAdCountDownTimer.h"
#include "ui/OutOfBoxesRewardedAdLog.h"
#include "ui/PauseMenu.h"
#include "ui/SecondThoughtPopup.h"
#include "ui/TimeIsUpPopupButtonController.h"
#include "ui/TimeIsUpShopController.h"

namespace Vessik::UI {
namespace {

using Levels::LevelTimeManager;

// The ad stack runs on the sandbox service with videos that load in half a second and play for
// two, so each test reaches a finished video by stepping game time. The constructor builds
// everything the popups read, and each test adds just the popup and controllers it needs.
class LeaveAndRescuePopupsTest : public PopupFixture {
 protected:
  LeaveAndRescuePopupsTest() {
    AddSettings();
    auto& assets = game.game().Assets();
    analytics = &Engine::Services::RecordingAnalytics::Install(game.game());
    Engine::Services::SandboxAdService::Install(game.game());
    sandbox = &assets.Add<Engine::Services::SandboxAdSettings>(Engine::Services::SandboxAdSettings::AssetName,
                                                               {{"loadSeconds", 0.5}, {"showSeconds", 2}});
    auto& adsSettings = assets.Add<Ads::AdsSettings>(
        "AdsSettings", {{"sdkKey", "key-1"}, {"androidKeys", {{"rvKey", "rv"}, {"interKey", "inter"}, {"bannerKey", "banner"}}}});
    Engine::SceneObject::Create("AdAnalytics").Add<Analytics::AdAnalytics>();
    auto& adsObject = Engine::SceneObject::Create("AdsManager");
    // The object stays inactive while noAds and settings are assigned, so AdsManager does not come
    // alive before it has them. Adding the component to an active object would start it with both
    // references empty.
    adsObject.SetActive(false);
    auto& ads = adsObject.Add<Ads::AdsManager>();
    ads.noAds = &assets.Add<IAP::NoAds>("NoAds");
    ads.settings = &adsSettings;
    adsObject.SetActive(true);
    // Gold starts at 100, the same number the tests below use as the price, so the first check in
    // a price test sits exactly on the boundary.
    gold = &assets.Add<Economy::Resource>("Gold", {{"amount", 100}});
    videoLog = &assets.Add<Economy::WatchedRewardedAdsLog>("WatchedRewardedAdsLog", {{"maxRewardedAdInOneDay", 2}});
    saved = &assets.Add<Core::SaveDataLogger>("SaveDataLogger");
    adLog = &assets.Add<OutOfBoxesRewardedAdLog>("OutOfBoxesRewardedAdLog", {{"refreshTimeInMinutes", 480}});
    game.StepSeconds(1);  // the ad service comes up and loads
  }
  // Compares whole names and returns 0 for an event that was not sent, so the tests can also use
  // it to show that nothing was reported.
  int Sent(const std::string& name) const {
    int count = 0;
    for (const auto& event : analytics->designEvents) count += event.name == name ? 1 : 0;
    return count;
  }
  // Reads the canvas, which stays enabled until the closing animation has ended. A test must
  // therefore step time after a Hide or Close before it expects false here.
  bool IsOpen(Popup& key) { return CanvasOf(*manager->GetPopupController(&key)).IsEnabled(); }
  Engine::SceneObject& Object(const std::string& name) { return SceneObject::Create(name); }

  // Plain pointers to objects made in the constructor; the fixture does not delete them.
  Engine::Services::RecordingAnalytics* analytics = nullptr;
  Engine::Services::SandboxAdSettings* sandbox = nullptr;
  Economy::Resource* gold = nullptr;
  Economy::WatchedRewardedAdsLog* videoLog = nullptr;
  Core::SaveDataLogger* saved = nullptr;
  OutOfBoxesRewardedAdLog* adLog = nullptr;
};

TEST_F(LeaveAndRescuePopupsTest, TheGoldVideoShowsItsCircleUntilItReportsAndKeepsToTheDailyCap) {
  auto& popup = MakePopup("Buy", Key("BuyPowerUpPopup"));
  auto& buy = popup.Owner().Add<BuyPowerUpPopupController>();
  buy.loadingCircle = &Object("LoadingCircle");
  buy.rewardedAdsLog = videoLog;
  buy.gold = gold;

  // The circle has to be up in the same frame as the request, before the video plays. The 2.5
  // seconds that follow outlast the two-second video, and its reward takes the gold from 100 to
  // 125.
  buy.ShowRewardedAdToAddGold(25);
  EXPECT_TRUE(buy.loadingCircle->IsActiveSelf());
  game.StepSeconds(2.5);
  EXPECT_FALSE(buy.loadingCircle->IsActiveSelf());
  EXPECT_EQ(gold->Amount(), 125);
  EXPECT_EQ(Sent("rew_coin"), 1);

  // A video that is broken off must still take the circle away, or the popup would look busy
  // forever, but it pays nothing: the gold stays at 125.
  sandbox->videoWatchedToEnd = false;
  // One second is longer than the half second a load takes, so the next request is not made
  // against a video that is still loading.
  game.StepSeconds(1);
  buy.ShowRewardedAdToAddGold(25);
  game.StepSeconds(4);
  EXPECT_FALSE(buy.loadingCircle->IsActiveSelf());
  EXPECT_EQ(gold->Amount(), 125);

  sandbox->videoWatchedToEnd = true;
  videoLog->SetCounter(2);  // the cap is reached
  buy.ShowRewardedAdToAddGold(25);
  // No time is stepped before this check, so a request beyond the cap must leave the circle off at
  // once and not wait for a report from the ad service. The three seconds after it would be enough
  // for a video to play and pay out if one had started.
  EXPECT_FALSE(buy.loadingCircle->IsActiveSelf());
  game.StepSeconds(3);
  EXPECT_EQ(gold->Amount(), 125);
}

TEST_F(LeaveAndRescuePopupsTest, PauseMenuClosesResumesAndGoesHomeDroppingTheSavedBoard) {
  Popup& pauseKey = Key("PausePopup");
  auto& pause = MakePopup("Pause", pauseKey);
  auto& menu = pause.Owner().Add<PauseMenu>();
  menu.saveDataLogger = saved;
  menu.pausePopup = &pauseKey;
  // The pause is set by hand here, so that the check after Close shows that the menu itself
  // resumes the game.
  LevelTimeManager::PauseGame();
  manager->Show(&pauseKey, nullptr, nullptr, 99);
  game.StepSeconds(1);
  // Resuming happens inside the call, while the popup still needs time for its closing animation.
  // That is why the pause state is checked before the step and the canvas after it.
  menu.Close();
  EXPECT_FALSE(LevelTimeManager::IsGamePaused());
  game.StepSeconds(1);
  EXPECT_FALSE(IsOpen(pauseKey));

  // Set to true first, so that the later false can only come from MainMenu dropping the board.
  saved->SetHaveSavedObjectData(true);
  menu.MainMenu();  // no confirmation popup: home at once
  EXPECT_FALSE(saved->HaveSavedObjectData());
  EXPECT_EQ(Sent("click_home"), 1);
}

TEST_F(LeaveAndRescuePopupsTest, LeavingAsksFirstAndDecliningComesBackToThePausePopup) {
  Popup& pauseKey = Key("PausePopup");
  Popup& askKey = Key("SecondThoughtPopup");
  auto& pause = MakePopup("Pause", pauseKey);
  auto& menu = pause.Owner().Add<PauseMenu>();
  menu.saveDataLogger = saved;
  menu.pausePopup = &pauseKey;
  // With this reference set, MainMenu opens the question instead of going home at once, which is
  // what it does in the test above.
  menu.secondThoughtPopup = &askKey;
  auto& ask = MakePopup("Ask", askKey);
  auto& second = ask.Owner().Add<SecondThoughtPopup>();
  second.pausePopup = &pauseKey;
  // These are scene listeners because Show rewires the actions handed to it but keeps scene-bound
  // ones. Ordinary actions would be replaced when the menu shows the question.
  ask.positiveButton->OnClick().AddSceneListener(second, [](auto& on) { on.ConfirmButton(); });
  ask.negativeButton->OnClick().AddSceneListener(second, [](auto& on) { on.RejectButton(); });
  game.StepFrames(1);

  manager->Show(&pauseKey, nullptr, nullptr, 99);
  game.StepSeconds(1);
  menu.MainMenu();
  // The game has to stay paused while the question is open, since the player has not decided yet.
  EXPECT_TRUE(LevelTimeManager::IsGamePaused());
  EXPECT_TRUE(IsOpen(askKey));
  game.StepSeconds(1);
  // Declining closes the question and brings the pause popup back, and click_home stays at 0:
  // asking to leave does not count as leaving.
  Click(*ask.negativeButton);
  game.StepSeconds(1);
  EXPECT_FALSE(IsOpen(askKey));
  EXPECT_TRUE(IsOpen(pauseKey));
  EXPECT_EQ(Sent("click_home"), 0);

  // The same menu is asked a second time, which also shows that a declined question can be opened
  // again.
  menu.MainMenu();
  game.StepSeconds(1);
  // Confirming resumes the game and reports click_home within the click itself; no time is stepped
  // before the checks.
  Click(*ask.positiveButton);
  EXPECT_FALSE(LevelTimeManager::IsGamePaused());
  EXPECT_EQ(Sent("click_home"), 1);
}

TEST_F(LeaveAndRescuePopupsTest, OutOfBoxesFavoursTheVideoUntilAClearByVideoThenGoldForEightHours) {
  Popup& key = Key("OutOfBoxPopup");
  auto& popup = MakePopup("OutOfBox", key);
  auto& layout = popup.Owner().Add<OutOfBoxesPopupLayoutController>();
  layout.rewardedAdLog = adLog;
  layout.continueWithAdFocusedButton = &Object("AdFocused");
  layout.continueWithGoldUnfocusedButton = &Object("GoldUnfocused");
  layout.continueWithAdUnfocusedButton = &Object("AdUnfocused");
  layout.continueWithGoldFocusedButton = &Object("GoldFocused");
  layout.continueWithAdFocusedButtonNotificationIcon = &Object("Mark");
  RectTransform& label = MakeRect("Countdown", popup.panel.Get(), {300, 80});
  label.Owner().Add<Engine::Widgets::Text>();
  auto& timer = label.Owner().Add<OutOfBoxesRewardedAdCountDownTimer>();
  timer.adLog = adLog;
  timer.popupController = &popup;
  game.StepFrames(1);
  // The order is focused video, unfocused gold, mark, unfocused video, focused gold. The first
  // three belong to the layout that favours the video and the last two to the one that favours
  // gold, so a correct state is true for one group and false for the other.
  auto shows = [&](std::initializer_list<bool> expected) {
    std::vector<bool> actual{layout.continueWithAdFocusedButton->IsActiveSelf(),
                             layout.continueWithGoldUnfocusedButton->IsActiveSelf(),
                             layout.continueWithAdFocusedButtonNotificationIcon->IsActiveSelf(),
                             layout.continueWithAdUnfocusedButton->IsActiveSelf(),
                             layout.continueWithGoldFocusedButton->IsActiveSelf()};
    return actual == std::vector<bool>(expected);
  };
  auto text = [&] { return label.Owner().Get<Engine::Widgets::Text>()->text; };

  manager->Show(&key, nullptr, nullptr, 99);
  game.StepSeconds(1);
  // No reward has been given yet, so the video has the focus and the countdown reads zero.
  EXPECT_TRUE(shows({true, true, true, false, false}));
  EXPECT_EQ(text(), "00:00:00");
  popup.Hide(false);
  game.StepSeconds(1);

  adLog->SetLastRewardGivenTime(Engine::Clock::NowUtc());
  // One second after the reward, 480 minutes less one second remain, so the label begins with
  // 07:59. Only hours and minutes are compared, which keeps the check independent of the time
  // spent stepping.
  game.MoveClock(1);
  manager->Show(&key, nullptr, nullptr, 99);
  game.StepSeconds(0.6);
  EXPECT_TRUE(shows({false, false, false, true, true}));
  EXPECT_EQ(text().substr(0, 6), "07:59:");
  // A further 60 seconds make at least 61 since the reward, which brings the label to 07:58
  // without another Show.
  game.MoveClock(60);
  game.StepSeconds(0.6);
  EXPECT_EQ(text().substr(0, 6), "07:58:");  // refreshed while open
  popup.Hide(false);
  game.StepSeconds(1);

  // 480 * 60 is 28800 seconds. On top of the 61 already passed this goes beyond the eight hours,
  // so the next Show goes back to the video layout.
  game.MoveClock(480 * 60);
  manager->Show(&key, nullptr, nullptr, 99);
  game.StepSeconds(1);
  EXPECT_TRUE(shows({true, true, true, false, false}));
  EXPECT_EQ(text(), "00:00:00");
}

TEST_F(LeaveAndRescuePopupsTest, ClearingForGoldIsPressableFromExactlyItsPrice) {
  auto& costs = game.game().Assets().Add<Economy::Costs>("Costs", {{"cleanAllBoxesCost", 100}});
  auto& popup = MakePopup("OutOfBox", Key("OutOfBoxPopup"));
  auto& button = *popup.positiveButton;
  {
    // The hold delays waking until the end of the block, so the gate has its costs and gold by the
    // time it first decides whether the button is pressable.
    Engine::World::WakeHold hold(game.game().Objects());
    auto& gate = button.Owner().Add<OutOfBoxPopupButtonController>();
    gate.costs = &costs;
    gate.gold = gold;
  }
  game.StepFrames(1);
  // The gold is 100 and so is the price: having exactly enough must be enough.
  EXPECT_TRUE(button.Interactable());
  // No frame is stepped between setting the amount and reading the button, so the gate has to
  // react to the change itself. At 99 it closes and at 101 it opens again.
  gold->SetAmount(99);
  EXPECT_FALSE(button.Interactable());
  gold->SetAmount(101);
  EXPECT_TRUE(button.Interactable());
}

TEST_F(LeaveAndRescuePopupsTest, TimeIsUpOffersTheVideoForTimeUntilTheAllowanceIsSpentAndSellsTimeFromItsPrice) {
  auto& costs = game.game().Assets().Add<Economy::Costs>("Costs", {{"extraOneMinuteCost", 100}});
  // A cap of one means that a single watched video uses up the day's allowance for extra time.
  auto& allowance = game.game().Assets().Add<Economy::WatchedRewardedAdsForAdditionalTimeLog>(
      "WatchedRewardedAdsForAdditionalTimeLog", {{"maxRewardedAdInOneDay", 1}});
  Popup& key = Key("TimeIsUpPopup");
  auto& popup = MakePopup("TimeIsUp", key);
  TimeIsUpShopController* offers = nullptr;
  {
    // Both the shop and the button's gate read gold and costs, so all references are filled in
    // before either of them wakes.
    Engine::World::WakeHold hold(game.game().Objects());
    offers = &popup.Owner().Add<TimeIsUpShopController>();
    offers->rewardedAdsLog = videoLog;
    offers->rewardedAdsForAdditionalTimeLog = &allowance;
    offers->buySixtySecondsButton = &MakeButton("BuyTime", *popup.panel);
    offers->watchAdEarnSixtySecButton = &MakeButton("VideoForTime", *popup.panel);
    offers->watchAdEarnTenGoldButton = &MakeButton("VideoForGold", *popup.panel);
    offers->gold = gold;
    offers->costs = &costs;
    auto& gate = offers->buySixtySecondsButton->Owner().Add<TimeIsUpPopupButtonController>();
    gate.gold = gold;
    gate.costs = &costs;
  }
  // The order is video for time, buying time, video for gold. The first is offered in place of the
  // other two, so the expected values flip together.
  auto visible = [&] {
    return std::vector<bool>{offers->watchAdEarnSixtySecButton->Owner().IsActiveSelf(),
                             offers->buySixtySecondsButton->Owner().IsActiveSelf(),
                             offers->watchAdEarnTenGoldButton->Owner().IsActiveSelf()};
  };
  manager->Show(&key, nullptr, nullptr, 99);
  game.StepSeconds(1);
  EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
  allowance.SetLastRewardedAdWatchedTime(Engine::Clock::Now().Date());  // the day's video is used
  // The popup is already open and no time passes, so the offers must follow the log's change
  // directly and not wait for the next Show.
  EXPECT_EQ(visible(), (std::vector<bool>{false, true, true}));

  gold->SetAmount(100);  // exactly the price: both gates open
  EXPECT_TRUE(offers->buySixtySecondsButton->Interactable());
  gold->SetAmount(99);
  // One coin below the price is enough to make the button unpressable, again without stepping a
  // frame.
  EXPECT_FALSE(offers->buySixtySecondsButton->Interactable());
}

}  // namespace
}  // namespace Vessik::UI
