// Power-up buttons in a level and in the booster popups, the toggles and
// the buy popup, played through the popup manager.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "PopupFixture.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "level/LevelProgress.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Time.h"
#include "platform/services/RecordingAnalytics.h"
#include "ui/BuyPowerUpPopupController.h"
#include "ui/PowerUpButtonController.h"
#include "ui/PowerUpChoicePopup.h"

namespace Vessik::UI {
namespace {

using Levels::LevelTimeManager;

// Fixture with one level button (hint), one booster popup button (extra time), and the shop, buy
// and booster popups. A purchase costs 100 of the 500 gold and adds a pack of three; a test that
// needs other amounts sets them itself.
class PowerUpBuyingTest : public PopupFixture {
 protected:
  PowerUpBuyingTest() {
    AddSettings();
    auto& assets = game.game().Assets();
    assets.Add<Core::UserData>("UserData", {{"gameType", 1}});
    // Installed before the popups and buttons are built; Sent later counts the design events it
    // recorded.
    analytics = &Engine::Services::RecordingAnalytics::Install(game.game());
    progress = &assets.Add<Levels::LevelProgress>("LevelProgress");
    // Above the levelToUnlock of 2 that PowerUp gives each asset, so no button is held back by its
    // level.
    progress->SetCurrentLevel(5);
    gold = &assets.Add<Economy::Resource>("Gold", {{"amount", 500}});
    hint = &PowerUp("HintPowerUp", 0, 3);
    extraTime = &PowerUp("ExtraTimePowerUp", 3, 3);
    magnet = &PowerUp("MagnetPowerUp", 2, 3);
    shop = &Key("ShopPopup");
    MakePopup("Shop", *shop);
    buyKey = &Key("BuyPowerUpPopup");
    auto& buyPopup = MakePopup("Buy", *buyKey);
    {
      // The hold has its own block so that the buy controller wakes here, with its shop, power-up
      // and gold assigned, before the booster popup is put together.
      Engine::World::WakeHold hold(game.game().Objects());
      buy = &buyPopup.Owner().Add<BuyPowerUpPopupController>();
      buy->shopPopup = shop;
      buy->powerUp = extraTime;
      buy->gold = gold;
      // Wires the popup's own button to the purchase, so a test can buy by clicking as well as by
      // calling BuyPowerUp directly.
      buyPopup.positiveButton->OnClick().AddSceneListener(*buy, [](auto& on) { on.BuyPowerUp(); });
    }
    boosterKey = &Key("PowerUpChoicePopupPreGame");
    auto& boosterPopup = MakePopup("Boosters", *boosterKey);
    // Lasts to the end of the constructor: the choice popup and both buttons refer to each other
    // or to shared keys, and wake after the last of these is set.
    Engine::World::WakeHold hold(game.game().Objects());
    choice = &boosterPopup.Owner().Add<PowerUpChoicePopup>();
    choice->extraTimePowerUp = extraTime;
    choice->autoMatchPowerUp = magnet;
    choice->popupController = &boosterPopup;
    choice->powerupChoicePopupPreGame = boosterKey;
    choice->powerupChoicePopupInGame = &Key("PowerUpChoicePopupInGame");
    popupExtraTime = &Button("PopupExtraTime", *extraTime, true);
    popupExtraTime->tmpPopup = boosterKey;
    choice->powerUpButtons.emplace_back(*popupExtraTime);
    levelHint = &Button("Hint", *hint, false);
  }
  // Adds a power-up asset with a given type and stock. Cost 100, a cooldown of 2 seconds and
  // unlocking at level 2 are the same for each, and the tests' sums rely on them.
  Economy::PowerUp& PowerUp(const std::string& name, int type, int stock) {
    return game.game().Assets().Add<Economy::PowerUp>(
        name, {{"userData", "UserData"}, {"powerUpType", type}, {"currentAmount", stock}, {"cost", 100},
               {"cooldownDuration", 2.0}, {"levelToUnlock", 2}});
  }
  // Call this under a WakeHold: the controller's fields are filled after Add, and it should not
  // wake before they are. The image and the jump button go on the same object first; Own fetches
  // that jump button later.
  PowerUpButtonController& Button(const std::string& name, Economy::PowerUp& powerUp, bool inPopup) {
    RectTransform& rect = MakeRect(name, nullptr, {200, 200});
    rect.Owner().Add<Image>();
    rect.Owner().Add<ButtonWithJumpAnimation>();
    auto& button = rect.Owner().Add<PowerUpButtonController>();
    button.levelProgress = progress;
    button.powerUp = &powerUp;
    button.buyPowerUpPopup = buyKey;
    button.gold = gold;
    button.preGameBoost = inPopup;
    return button;
  }
  // Gives the clickable part of a button made by Button; it is dereferenced unchecked, so the
  // object must have one.
  static ButtonWithJumpAnimation& Own(PowerUpButtonController& button) {
    return *button.Owner().Get<ButtonWithJumpAnimation>();
  }
  int Sent(const std::string& name) const {
    int count = 0;
    for (const auto& event : analytics->designEvents) count += event.name == name ? 1 : 0;
    return count;
  }
  // Reads the canvas, not a request to hide. A closing popup can still count as open for a while,
  // which is why tests step a second before expecting false.
  bool IsOpen(Popup* key) { return CanvasOf(*manager->GetPopupController(key)).IsEnabled(); }
  PopupController& PopupOf(Popup* key) { return *manager->GetPopupController(key); }

  Engine::Services::RecordingAnalytics* analytics = nullptr;
  Levels::LevelProgress* progress = nullptr;
  Economy::Resource* gold = nullptr;
  Economy::PowerUp* hint = nullptr;
  Economy::PowerUp* extraTime = nullptr;
  Economy::PowerUp* magnet = nullptr;
  Popup* shop = nullptr;
  Popup* buyKey = nullptr;
  Popup* boosterKey = nullptr;
  BuyPowerUpPopupController* buy = nullptr;
  PowerUpChoicePopup* choice = nullptr;
  PowerUpButtonController* popupExtraTime = nullptr;
  PowerUpButtonController* levelHint = nullptr;
};

// Starts from a stock of 2 so that one is left after the use: the button is then locked by its
// cooldown and not by an empty stock.
TEST_F(PowerUpBuyingTest, ALevelButtonUsesOneAndWaitsForItsCooldownOnGameTime) {
  hint->SetCount(2);
  game.StepFrames(1);
  int used = 0;
  Engine::Object listener;
  auto connection = hint->OnUse.Subscribe(listener, [&] { ++used; });
  Click(Own(*levelHint));
  Click(Own(*levelHint));  // in its cooldown
  EXPECT_EQ(used, 1);
  EXPECT_EQ(hint->Count(), 1);
  EXPECT_FALSE(Own(*levelHint).Interactable());
  // Three seconds at scale 0 are longer than the 2 second cooldown, yet must not use up any of it.
  // Back at scale 1, 2.1 seconds are just enough to end it.
  Engine::Time::SetScale(0);
  game.StepSeconds(3);
  EXPECT_FALSE(Own(*levelHint).Interactable());  // the cooldown is game time
  Engine::Time::SetScale(1);
  game.StepSeconds(2.1);
  EXPECT_TRUE(Own(*levelHint).Interactable());
}

// No frame is stepped between a pause call and the check after it, so the lock has to take effect
// within the call. The click on the locked button must leave the stock at 2.
TEST_F(PowerUpBuyingTest, APauseLocksLevelButtonsButNotTheBoosterPopups) {
  hint->SetCount(2);
  game.StepFrames(1);
  LevelTimeManager::PauseGame();
  EXPECT_FALSE(Own(*levelHint).Interactable());
  Click(Own(*levelHint));
  EXPECT_EQ(hint->Count(), 2);
  EXPECT_TRUE(Own(*popupExtraTime).Interactable());
  LevelTimeManager::UnPauseGame();
  EXPECT_TRUE(Own(*levelHint).Interactable());
  LevelTimeManager::PauseGame();
  progress->SetCurrentLevel(6);  // a level change clears the flags
  EXPECT_TRUE(Own(*levelHint).Interactable());
}

// A stock of 3 goes 3, 2 on select and 3 on deselect. A stock of 1 goes 1, 0, 1, so a selected
// booster can be given back even with nothing left in stock. A stock of 0 refuses both presses and
// stays 0.
TEST_F(PowerUpBuyingTest, TogglesSpendOneOnSelectAndReturnOnlyWhatWasCharged) {
  struct Case {
    int stock;
    bool selectable;
  };
  for (Case c : {Case{3, true}, Case{1, true}, Case{0, false}}) {
    // The same asset serves each row, so its stock and both flags are reset before the first
    // press.
    extraTime->SetCount(c.stock);
    extraTime->SetIsInUse(false);
    extraTime->SetPowerUpCountDecrease(false);
    choice->ExtraTimePowerUpButton();
    EXPECT_EQ(extraTime->IsInUse(), c.selectable) << c.stock;
    EXPECT_EQ(extraTime->Count(), c.selectable ? c.stock - 1 : 0) << c.stock;
    choice->PowerUpValueChange();  // opening the in-level popup charges nothing more
    choice->PowerUpValueChangePreGame();
    EXPECT_EQ(extraTime->Count(), c.selectable ? c.stock - 1 : 0) << c.stock;
    choice->ExtraTimePowerUpButton();
    EXPECT_FALSE(extraTime->IsInUse()) << c.stock;
    EXPECT_EQ(extraTime->Count(), c.stock) << c.stock;
  }
  // Carried over from the last level, selected but not charged: deselecting gives nothing.
  extraTime->SetCount(2);
  extraTime->SetIsInUse(true);
  // This flag tells a charged selection from an uncharged one. With it false, a deselect that
  // still added one would make 3 out of a stock of 2 for free.
  extraTime->SetPowerUpCountDecrease(false);
  choice->ExtraTimePowerUpButton();
  EXPECT_EQ(extraTime->Count(), 2);
}

// Gold is first one short of the price (99 against 100), then enough: 150 - 100 leaves 50 and the
// stock goes from 0 to 3. A single buy_hint event over both clicks shows that the refused one sent
// nothing.
TEST_F(PowerUpBuyingTest, BuyingWithShortGoldOpensTheShopAndEnoughGrantsAPack) {
  // The fixture points the buy popup at extra time; it has to sell the hint here to match the
  // level button that opens it.
  buy->powerUp = hint;
  hint->SetCount(0);
  game.StepFrames(1);
  gold->SetAmount(99);
  levelHint->BuyInGamePowerUp();
  EXPECT_TRUE(LevelTimeManager::IsGamePaused());
  Click(*PopupOf(buyKey).positiveButton);
  EXPECT_TRUE(IsOpen(shop));
  EXPECT_EQ(CanvasOf(PopupOf(shop)).SortingOrder(), 100);
  EXPECT_TRUE(IsOpen(buyKey));
  EXPECT_TRUE(LevelTimeManager::IsGamePaused());  // nothing bought yet
  EXPECT_EQ(hint->Count(), 0);

  gold->SetAmount(150);
  Click(*PopupOf(buyKey).positiveButton);
  EXPECT_EQ(hint->Count(), 3);
  EXPECT_EQ(gold->Amount(), 50);
  EXPECT_EQ(Sent("buy_hint"), 1);
  EXPECT_FALSE(LevelTimeManager::IsGamePaused());
  EXPECT_TRUE(Own(*levelHint).Interactable());
  // Gives the buy popup time to finish closing; the pause has already ended within the click.
  game.StepSeconds(1);
  EXPECT_FALSE(IsOpen(buyKey));
}

// One below the limit plus a pack of three would overflow a 32-bit integer, so the sum has to stop
// at the limit. The full price is still taken, 500 - 100 = 400, although just one unit fits.
TEST_F(PowerUpBuyingTest, AStockAtTheLargestInt32KeepsItOnABuyAndOnADeselect) {
  constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
  extraTime->SetCount(Largest - 1);
  buy->BuyPowerUp();  // a pack of three
  EXPECT_EQ(extraTime->Count(), Largest);
  EXPECT_EQ(gold->Amount(), 400);

  choice->ExtraTimePowerUpButton();  // selected and charged
  // Selecting took the stock to one below the limit. Setting it back to the limit makes the
  // returned unit the one that would overflow.
  extraTime->SetCount(Largest);      // an edited stock
  choice->ExtraTimePowerUpButton();  // the charge comes back
  EXPECT_EQ(extraTime->Count(), Largest);
}

// The four entries cover types 0 to 3, and their combined price of 400 fits in the 500 gold, so
// none is refused for lack of it. The event does not simply follow the asset's name:
// ExtraTimePowerUp reports buy_time_boost.
TEST_F(PowerUpBuyingTest, EachTypeSendsItsOwnPurchaseEvent) {
  const std::pair<Economy::PowerUp*, const char*> sold[] = {
      {hint, "buy_hint"}, {&PowerUp("FreezeTimePowerUp", 1, 0), "buy_freeze_time"}, {magnet, "buy_magnet"},
      {extraTime, "buy_time_boost"}};
  for (auto [powerUp, event] : sold) {
    buy->powerUp = powerUp;
    buy->BuyPowerUp();
    EXPECT_EQ(Sent(event), 1) << event;
  }
}

// Here the game was running before the buy popup opened, so the pause belongs to that popup:
// declining has to lift it, restore the time scale to 1 and bring the boosters back.
TEST_F(PowerUpBuyingTest, DecliningFromTheMenuBoosterPopupLeavesTheMenuRunning) {
  manager->Show(boosterKey, nullptr, nullptr, 99);
  game.StepSeconds(1);
  popupExtraTime->BuyChoicePopupPreGamePowerUp();
  EXPECT_TRUE(LevelTimeManager::IsGamePaused());
  game.StepSeconds(1);
  EXPECT_FALSE(IsOpen(boosterKey));
  Click(*PopupOf(buyKey).negativeButton);
  EXPECT_FALSE(LevelTimeManager::IsGamePaused());
  EXPECT_EQ(Engine::Time::Scale(), 1);
  EXPECT_TRUE(IsOpen(boosterKey));
}

// The mirror case: the level was paused before the boosters opened, so a purchase must not lift
// that pause. The stock goes from 3 to 6 while the time scale stays 0.
TEST_F(PowerUpBuyingTest, BuyingFromTheInLevelBoosterPopupKeepsThePauseAndReopensIt) {
  LevelTimeManager::PauseGame();
  manager->Show(boosterKey, nullptr, nullptr, 99);
  game.StepSeconds(1);
  popupExtraTime->BuyChoicePopupInGamePowerUp();
  game.StepSeconds(1);
  Click(*PopupOf(buyKey).positiveButton);
  EXPECT_EQ(extraTime->Count(), 6);
  EXPECT_TRUE(LevelTimeManager::IsGamePaused());
  EXPECT_EQ(Engine::Time::Scale(), 0);
  EXPECT_TRUE(IsOpen(boosterKey));
  // A reopened popup must accept input again; otherwise the player could not leave it with the
  // click that follows.
  EXPECT_EQ(PopupOf(boosterKey).negativeButton->Interactable(), true);
  Click(*PopupOf(boosterKey).negativeButton);
  game.StepSeconds(1);
  EXPECT_FALSE(IsOpen(boosterKey));
}

}  // namespace
}  // namespace Vessik::UI
