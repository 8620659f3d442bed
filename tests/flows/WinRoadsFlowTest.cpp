// Roads around a won level that must always lead on, played through the
// shipped scenes by taps: ten wins in a row through the rate-us popup, the
// buy popup of the booster popup and the level end's missing piggy-bank
// offer; the buy popup's close button; the claim popup's decline; and the reward flights,
// seen and landing on their counters, with their sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "InLevelFixture.h"
#include "economy/Chest.h"
#include "economy/ComboManager.h"
#include "economy/PowerUp.h"
#include "economy/RemoteGameData.h"
#include "economy/Resource.h"
#include "economy/WatchedRewardedAdsForAdditionalTimeLog.h"
#include "level/SceneLoader.h"
#include "platform/audio/AudioOutput.h"
#include "social/RateUs.h"
#include "ui/UIAnimation.h"
#include "ui/VideoGoldAmounts.h"

namespace Vessik::Testing {
namespace {

// Put on a flight's template: every copy notes where it was as it went.
class LandingProbe : public Engine::Component {
 public:
  void OnDestroyed() override { landings->push_back(glm::vec2(transform().Position())); }

  std::shared_ptr<std::vector<glm::vec2>> landings = std::make_shared<std::vector<glm::vec2>>();
};

class WinRoadsFlowTest : public InLevelFixture {
 protected:
  // Videos play in 1 s, so ten wins with their videos stay short.
  void Begin(int level) {
    Start(level);
    Asset<Engine::Services::SandboxAdSettings>(Engine::Services::SandboxAdSettings::AssetName).showSeconds = 1;
  }
  int Level() { return Asset<Levels::LevelProgress>("LevelProgress").CurrentLevel(); }
  int SortingOrder(const std::string& key) { return PopupOf(key)->Owner().Get<Engine::Widgets::Canvas>()->SortingOrder(); }
  int PopupErrors() { return harness->logs().Count(Engine::LogLevel::Error, "Can not find pop up"); }


  // The board cleared by taps, then on through what the win opens: the
  // rate-us popup answered with `rateUsButton`, the claim popup's claim and
  // the unlocked toys, to the booster popup, open at 98 with nothing over it.
  // `whileAsked` runs while the rate-us popup asks, before the answer.
  // The chests are kept far from full, so no chest popup opens over it.
  void WinToTheBoosterPopup(const std::string& rateUsButton, const std::function<void()>& whileAsked = {}) {
    for (const char* name : {"StarChest", "LevelChest"}) {
      auto& chest = Asset<Economy::Chest>(name);
      chest.SetAmount(0);
      chest.WithTarget(1'000'000);
    }
    ClearTheBoard();
    ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("RateUsPopup") || IsOpen("ClaimStarPopup"); }, 900));
    rateUsAsked = IsOpen("RateUsPopup");
    if (rateUsAsked) {
      if (whileAsked) whileAsked();
      ASSERT_TRUE(harness->TapWhenShown(rateUsButton));
      ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup"); }, 120));
    }
    ASSERT_TRUE(harness->TapWhenShown("ClaimStarPopupClaim"));
    ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("UnlockedToysPopup") || IsOpen("PowerUpChoicePopupInGame"); }, 120));
    harness->StepSeconds(0.3);
    if (IsOpen("PiggyBankPopup")) {  // a passed piggy level with enough saved
      ASSERT_TRUE(harness->TapWhenShown("PiggyBankPopupClose"));
      harness->StepSeconds(0.3);
    }
    if (IsOpen("UnlockedToysPopup")) {
      ASSERT_TRUE(harness->TapWhenShown("UnlockedToysPopupContinue"));
    }
    ASSERT_TRUE(Opened("PowerUpChoicePopupInGame"));
    EXPECT_EQ(SortingOrder("PowerUpChoicePopupInGame"), 98);
    for (const char* over : {"RateUsPopup", "ClaimStarPopup", "UnlockedToysPopup"}) EXPECT_FALSE(IsOpen(over)) << over;
    EXPECT_TRUE(IsPaused());
  }
  // The booster popup's play, to the toys of level `level` armed and free to touch.
  void PlayLevel(int level) {
    ASSERT_TRUE(harness->TapWhenShown("PowerUpChoicePopupInGamePlay"));
    WaitForToys();
    EXPECT_EQ(Level(), level);
    EXPECT_TRUE(Toys::ToyPool::Instance()->IsArmed());
    EXPECT_FALSE(IsPaused());
  }

  bool rateUsAsked = false;
};

// The rate-us interval set to 4: asked on 12, closed unanswered; asked
// again on 16 and rated; not asked on 20. Each answer closes it and the win
// goes on; the back key while it asks neither closes it nor pauses.
TEST_F(WinRoadsFlowTest, TenWinsInARowAskToRateUntilRatedAndEitherAnswerLeadsToTheNextLevel) {
  Begin(11);
  Asset<Ads::RemoteGameData>("RemoteGameData").SetRateUsLevelInterval(4);
  auto& rated = Asset<InAppReview::RateUs>("RateUs");
  rated.SetIsAlreadyRateUs(false);
  Play();
  std::vector<int> asked;
  for (int level = 11; level <= 20; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    // Asked on 12: a back key changes nothing, then the close button.
    std::function<void()> pressBack = [&] {
      ASSERT_TRUE(Opened("RateUsPopup"));
      PressBack();
      EXPECT_TRUE(IsOpen("RateUsPopup"));
      EXPECT_FALSE(IsOpen("PausePopup"));
    };
    ASSERT_NO_FATAL_FAILURE(
        WinToTheBoosterPopup(level == 12 ? "RateUsPopupClose" : "RateUsPopupContinue", level == 12 ? pressBack : nullptr));
    if (rateUsAsked) asked.push_back(level);
    EXPECT_EQ(rated.IsAlreadyRateUs(), level >= 16);
    ASSERT_NO_FATAL_FAILURE(PlayLevel(level + 1));
  }
  EXPECT_EQ(asked, (std::vector<int>{12, 16}));
  harness->Restart();
  game().LoadAssets();
  EXPECT_TRUE(Asset<InAppReview::RateUs>("RateUs").IsAlreadyRateUs()) << "stored";
}

// After each of ten wins the player is short of a booster's price, makes up
// the gold with the buy popup's video, and then buys (odd levels) or closes
// the buy popup (even levels): either way the booster popup is back, and its
// play goes on to the next level.
TEST_F(WinRoadsFlowTest, TenWinsInARowEachBuyOrDeclineAfterAGoldVideoReopensTheBoosterPopup) {
  Begin(5);
  auto& magnet = Asset<Economy::PowerUp>("MagnetPowerUp");
  auto& gold = Asset<Economy::Resource>("Gold");
  std::int32_t video = Asset<UI::VideoGoldAmounts>("VideoGoldAmounts").buyPowerUpPopup;
  Play();
  for (int level = 5; level <= 14; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_NO_FATAL_FAILURE(WinToTheBoosterPopup("RateUsPopupContinue"));
    magnet.SetCount(0);
    gold.SetAmount(magnet.Cost() - video);
    ASSERT_TRUE(harness->TapWhenShown("PowerUpChoicePopupInGameMagnetBuy"));
    ASSERT_TRUE(Opened("BuyMagnetPowerUpPopup"));
    EXPECT_FALSE(IsOpen("PowerUpChoicePopupInGame"));
    ASSERT_TRUE(harness->Tap("BuyMagnetPowerUpPopupVideoButton"));
    ASSERT_TRUE(harness->StepUntil([&] { return gold.Amount() == magnet.Cost(); }, 300));
    bool buys = level % 2 == 1;
    ASSERT_TRUE(harness->Tap(buys ? "BuyMagnetPowerUpPopupBuyButton" : "BuyMagnetPowerUpPopupClose"));
    EXPECT_EQ(magnet.Count(), buys ? 3 : 0);
    EXPECT_EQ(gold.Amount(), buys ? 0 : magnet.Cost());
    ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("PowerUpChoicePopupInGame"); }, 60)) << "no way on";
    harness->StepSeconds(0.3);
    EXPECT_FALSE(IsOpen("BuyMagnetPowerUpPopup"));
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(TextOf("PowerUpChoicePopupInGameMagnetCount"), buys ? "3" : "0");
    ASSERT_NO_FATAL_FAILURE(PlayLevel(level + 1));
  }
  EXPECT_EQ(Sent("buy_magnet"), 5);
  EXPECT_EQ(Sent("rew_coin"), 10);
}

// The buy popup's close button closes it and goes back: in a level to play
// that takes taps again, from the menu's booster popup to that popup, whose
// play then leads into the level with no buy popup left over it.
TEST_F(WinRoadsFlowTest, TheBuyPopupsCloseButtonClosesItAndGoesBackToWhereItWasOpened) {
  Begin(5);
  Asset<Economy::PowerUp>("HintPowerUp").SetCount(0);
  Asset<Economy::PowerUp>("MagnetPowerUp").SetCount(0);
  ASSERT_TRUE(harness->Tap("PlayButton"));
  ASSERT_TRUE(Opened("PowerUpChoicePopupPreGame"));
  ASSERT_TRUE(harness->Tap("PowerUpChoicePopupPreGameMagnetBuy"));
  ASSERT_TRUE(Opened("BuyMagnetPowerUpPopup"));
  ASSERT_TRUE(harness->Tap("BuyMagnetPowerUpPopupClose"));
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("BuyMagnetPowerUpPopup"));
  ASSERT_TRUE(Opened("PowerUpChoicePopupPreGame"));
  ASSERT_TRUE(harness->Tap("PowerUpChoicePopupPreGamePlay"));
  ASSERT_TRUE(harness->StepUntil([&] { return Levels::GameplayManager::InstanceExists(); }, 120));
  WaitForToys();
  EXPECT_FALSE(IsOpen("BuyMagnetPowerUpPopup"));

  ASSERT_TRUE(harness->Tap("HintPowerUpButtonBuy"));
  ASSERT_TRUE(Opened("BuyHintPowerUpPopup"));
  EXPECT_TRUE(IsPaused());
  ASSERT_TRUE(harness->Tap("BuyHintPowerUpPopupClose"));
  EXPECT_FALSE(IsPaused());
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("BuyHintPowerUpPopup"));
  int before = RackCount();
  auto kinds = Toys::ToyPool::Instance()->Kinds();
  ASSERT_FALSE(kinds.empty());
  ASSERT_TRUE(SendOne(kinds.begin()->first)) << "the board takes taps again";
  ASSERT_TRUE(harness->StepUntil([&] { return RackCount() == before + 1; }, 120));
}

// Declining the claim popup's video asks for an interstitial; the booster
// popup's play asks for its own.
TEST_F(WinRoadsFlowTest, DecliningTheClaimPopupsVideoAsksForAnInterstitial) {
  Begin(7);
  Play();
  ClearTheBoard();
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup"); }, 900));
  int asked = Sent("Click_Inter");
  ASSERT_TRUE(harness->TapWhenShown("ClaimStarPopupClaim"));
  EXPECT_EQ(Sent("Click_Inter"), asked + 1);
  ASSERT_TRUE(Opened("PowerUpChoicePopupInGame"));
  ASSERT_NO_FATAL_FAILURE(PlayLevel(8));
  EXPECT_EQ(Sent("Click_Inter"), asked + 2);
}

// The popups scene outlives the level: leaving the level while the win's
// claim popup is open takes the popup with it, so the menu takes touches and
// nothing calls into the level that is gone.
TEST_F(WinRoadsFlowTest, LeavingTheLevelClosesThePopupsItOpened) {
  Begin(7);
  Play();
  ClearTheBoard();
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup"); }, 900));
  Levels::SceneLoader::Instance()->LoadMainMenu(true);
  ASSERT_TRUE(harness->StepUntil([&] { return !Levels::GameplayManager::InstanceExists(); }, 300));
  harness->StepSeconds(0.5);
  EXPECT_FALSE(IsOpen("ClaimStarPopup"));
  ASSERT_TRUE(harness->TapWhenShown("PlayButton"));
  EXPECT_TRUE(Opened("PowerUpChoicePopupPreGame"));
}

// Icons of a flight that a player sees: switched on, grown, inside the
// screen, on the flight manager's enabled canvas.
int VisibleIcons(const UI::Animations::UIAnimation& flights) {
  if (!flights.Owner().Get<Engine::Widgets::Canvas>()->IsEnabled()) return 0;
  int seen = 0;
  const Engine::Transform& parent = *flights.animationParent;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const Engine::Transform& icon = parent.Child(i);
    glm::vec3 at = icon.Position();
    bool onScreen = at.x >= 0 && at.y >= 0 && at.x <= Engine::Screen::Width() && at.y <= Engine::Screen::Height();
    seen += icon.Owner().IsActive() && icon.WorldScale().x > 0.1f && onScreen ? 1 : 0;
  }
  return seen;
}

class RewardFlightsFlowTest : public WinRoadsFlowTest {
 protected:
  UI::Animations::UIAnimation& Flights() { return *UI::Animations::UIAnimation::Instance(); }
  // Icons in flight, seen or not.
  int InFlight() { return Flights().animationParent->ChildCount(); }
  // Every copy of the scene's flying icon from now on notes where it went.
  std::shared_ptr<std::vector<glm::vec2>> ProbeLandings() {
    return Flights().animationPrefab->Add<LandingProbe>().landings;
  }
  // The most icons seen at once until the flight is over.
  int MostSeenUntilLanded() {
    int most = 0;
    for (int frame = 0; frame < 300 && InFlight() > 0; ++frame) {
      most = std::max(most, VisibleIcons(Flights()));
      harness->StepFrames(1);
    }
    harness->StepFrames(1);
    return most;
  }
  void ExpectAllOn(const std::vector<glm::vec2>& landings, const Engine::Widgets::RectTransform& counter, std::size_t count) {
    EXPECT_EQ(landings.size(), count);
    glm::vec2 target(counter.Position());
    for (glm::vec2 landed : landings) EXPECT_LT(glm::distance(landed, target), 0.5f) << landed.x << ", " << landed.y;
  }
  int TimesPlayed(const std::string& clip) {
    const auto& played = Engine::Audio::AudioOutput::Current().Played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const auto& sound) { return sound.clip == clip; }));
  }
};

// A merge's combo star, the stars of the seconds left and the claimed
// bonus's eleven stars are each seen in flight and land on the star
// counter; each claim flight sounds once.
TEST_F(RewardFlightsFlowTest, TheLevelsStarFlightsAreSeenAndLandOnTheStarCounterWithTheirSound) {
  Begin(7);
  Play();
  auto landings = ProbeLandings();
  const auto& counter = *Flights().targetRect;
  auto kinds = Toys::ToyPool::Instance()->Kinds();
  const std::string first = kinds.begin()->first;
  for (int toy = 0; toy < 3; ++toy) ASSERT_TRUE(SendOne(first));
  ASSERT_TRUE(harness->StepUntil([&] { return InFlight() > 0; }, 300));
  EXPECT_EQ(MostSeenUntilLanded(), 1) << "the first merge pays one star";
  ExpectAllOn(*landings, counter, 1);

  BoardTaps::ClearKinds(*harness, 2);  // the last kind's toys may all be on their way: two kinds left
  ASSERT_TRUE(harness->StepUntil([&] { return InFlight() == 0; }, 300));
  ASSERT_GT(LiveToys(), 0);
  landings->clear();
  Timer().SetFrozenTimeCounter(1000);
  Timer().SetLevelTime(35);
  Engine::Audio::AudioOutput::Current().ClearPlayed();
  // The stars of the seconds left: those that the controller's handling of
  // the cleared board (heard first) adds to the last merge's.
  int comboStars = 0, timerStars = 0;
  Engine::Object listener;
  auto ended = Controller().LevelEnd.Subscribe(listener, [&] { comboStars = InFlight(); });
  auto won = Toys::ToyPool::Instance()->PoolFinished.Subscribe(listener, [&] { timerStars = InFlight() - comboStars; });
  BoardTaps::ClearKinds(*harness, 0);
  ASSERT_TRUE(harness->StepUntil([&] { return Toys::ToyPool::Instance()->IsPoolFinished(); }, 120));
  EXPECT_EQ(timerStars, 3) << "35 s left";
  EXPECT_GE(MostSeenUntilLanded(), 3);
  ExpectAllOn(*landings, counter, static_cast<std::size_t>(comboStars + timerStars));
  EXPECT_EQ(TimesPlayed("StarFlightSound"), 1);

  landings->clear();
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup"); }, 900));
  harness->StepSeconds(0.5);
  ASSERT_TRUE(harness->Tap("ClaimStarPopupVideo"));
  ASSERT_TRUE(harness->StepUntil([&] { return InFlight() > 0; }, 300));
  EXPECT_EQ(MostSeenUntilLanded(), 11);
  ExpectAllOn(*landings, counter, 11);
  EXPECT_EQ(TimesPlayed("StarFlightSound"), 2);
  ASSERT_TRUE(Opened("PowerUpChoicePopupInGame"));
}

// The menu's gold flight: every coin seen, landing on the gold counter, with
// its clink; the time's-up popup's coins clink too.
TEST_F(RewardFlightsFlowTest, GoldFlightsAreSeenLandOnTheirCounterAndClink) {
  Begin(2);
  auto landings = ProbeLandings();
  Engine::Audio::AudioOutput::Current().ClearPlayed();
  Flights().Init(12);
  harness->StepFrames(1);
  EXPECT_EQ(MostSeenUntilLanded(), 12);
  ExpectAllOn(*landings, *Flights().targetRect, 12);
  EXPECT_GT(TimesPlayed("CoinSound"), 0);

  Play();
  Asset<Economy::WatchedRewardedAdsForAdditionalTimeLog>("WatchedRewardedAdsForAdditionalTimeLog").SetCounter(1);
  Engine::Audio::AudioOutput::Current().ClearPlayed();
  Timer().SetLevelTime(1);
  ASSERT_TRUE(harness->StepUntil([&] { return Levels::LevelTimeManager::IsTimeFinished(); }, 120));
  ASSERT_TRUE(Opened("TimeIsUpPopup"));
  ASSERT_TRUE(harness->Tap("TimeIsUpPopupWatchForGold"));
  ASSERT_TRUE(harness->StepUntil([&] { return Engine::FindNamed("TimeIsUpPopupCoin(Clone)") != nullptr; }, 300));
  harness->StepFrames(1);
  EXPECT_EQ(TimesPlayed("CoinSound"), 1);
}

}  // namespace
}  // namespace Vessik::Testing
