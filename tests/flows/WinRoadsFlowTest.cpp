// Roads around a won level that must always lead on, played through the
// shipped scenes by taps: ten wins in a row through the rate-us popup, the
// buy popup of the booster popup and the level end's missing popups; and the
// buy popup's close button.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "InLevelFixture.h"
#include "economy/Chest.h"
#include "economy/PowerUp.h"
#include "economy/RemoteGameData.h"
#include "economy/Resource.h"
#include "level/PiggyBankShowedLevels.h"
#include "social/RateUs.h"
#include "ui/VideoGoldAmounts.h"

namespace Vessik::Testing {
namespace {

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

  // Taps `name` once it is on screen and whole, its popup done opening.
  void TapWhenShown(const std::string& name, int frameLimit = 900) {
    ASSERT_TRUE(harness->StepUntil(
        [&] {
          auto* object = Engine::FindNamed(name);
          return object && object->IsActive() && object->transform().WorldScale().x > 0.99f;
        },
        frameLimit))
        << name << " never showed";
    harness->StepSeconds(0.3);
    ASSERT_TRUE(harness->Tap(name)) << name << " can not be tapped";
  }

  // The board cleared by taps, then on through what the win opens: the
  // rate-us popup answered with `rateUsButton`, the claim popup's claim and
  // the unlocked toys, to the booster popup, open at 98 with nothing over it.
  // `whileAsked` runs while the rate-us popup asks, before the answer.
  void WinToTheBoosterPopup(const std::string& rateUsButton, const std::function<void()>& whileAsked = {}) {
    ClearTheBoard();
    ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("RateUsPopup") || IsOpen("ClaimStarPopup"); }, 900));
    rateUsAsked = IsOpen("RateUsPopup");
    if (rateUsAsked) {
      if (whileAsked) whileAsked();
      TapWhenShown(rateUsButton);
      ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup"); }, 120));
    }
    TapWhenShown("ClaimStarPopupClaim");
    ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("UnlockedToysPopup") || IsOpen("PowerUpChoicePopupInGame"); }, 120));
    if (IsOpen("UnlockedToysPopup")) TapWhenShown("UnlockedToysPopupContinue");
    ASSERT_TRUE(Opened("PowerUpChoicePopupInGame"));
    EXPECT_EQ(SortingOrder("PowerUpChoicePopupInGame"), 98);
    for (const char* over : {"RateUsPopup", "ClaimStarPopup", "UnlockedToysPopup"}) EXPECT_FALSE(IsOpen(over)) << over;
    EXPECT_TRUE(IsPaused());
  }
  // The booster popup's play, to the toys of level `level` armed and free to touch.
  void PlayLevel(int level) {
    TapWhenShown("PowerUpChoicePopupInGamePlay");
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
    TapWhenShown("PowerUpChoicePopupInGameMagnetBuy");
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

// The scenes hold no piggy-bank or chest popup yet: with the bank above the
// offer's minimum and both chests full, each of ten wins goes on to the
// booster popup, and no passed piggy level is spent on an offer never shown.
TEST_F(WinRoadsFlowTest, TenWinsInARowWithAFullPiggyBankAndFullChestsSpendNothingOnPopupsTheScenesLack) {
  Begin(10);
  Asset<Economy::Chest>("PiggyBank").SetAmount(900);
  auto& showed = Asset<Levels::PiggyBankShowedLevels>("PiggyBankShowedLevels");
  Play();
  for (int level = 10; level <= 19; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    for (const char* name : {"StarChest", "LevelChest"}) {
      auto& chest = Asset<Economy::Chest>(name);
      chest.SetAmount(chest.Target());
    }
    ASSERT_NO_FATAL_FAILURE(WinToTheBoosterPopup("RateUsPopupContinue"));
    EXPECT_EQ(PopupErrors(), 0);
    EXPECT_TRUE(showed.ShowedLevels().empty());
    ASSERT_NO_FATAL_FAILURE(PlayLevel(level + 1));
  }
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Warning, "no PiggyBankPopup is loaded"));
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Warning, "no StarChestOpenPopup is loaded"));
  EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Warning, "no LevelChestOpenPopup is loaded"));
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

}  // namespace
}  // namespace Vessik::Testing
