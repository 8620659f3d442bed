/*
 * Checks when starting a level charges the selected boosters, and which sprite their toggles show.
 * The tests set the selected and charged flags on two boosters and call the popup's methods
 * directly, without a popup manager or frame steps. Stock and flags are then read back from the
 * boosters themselves.
 */
#include "ui/PowerUpChoicePopup.h"

#include <gtest/gtest.h>

#include "../foundation/StorageFixture.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::UI {
namespace {

class PowerUpChoicePopupTest : public Testing::StorageFixture {
 protected:
  PowerUpChoicePopupTest() {
    game().Assets().Add<Core::UserData>("UserData", {{"gameType", 1}});
    auto& object = Engine::SceneObject::Create("Boosters");
    choice = &object.Add<PowerUpChoicePopup>();
    choice->extraTimePowerUp = &Booster("ExtraTime");
    choice->autoMatchPowerUp = &Booster("Magnet");
    choice->extraTimePowerUpButtonImage = &Engine::SceneObject::Create("ExtraTimeToggle").Add<Engine::Widgets::Image>();
    choice->autoMatchPowerUpButtonImage = &Engine::SceneObject::Create("MagnetToggle").Add<Engine::Widgets::Image>();
    choice->buttonPressedSprite = pressed;
    choice->buttonUnpressedSprite = unpressed;
  }
  // Each booster starts with a stock of 2, unselected and linked to the UserData asset, which must
  // already have been added.
  Economy::PowerUp& Booster(const std::string& name) {
    return game().Assets().Add<Economy::PowerUp>(name, {{"userData", "UserData"}, {"currentAmount", 2}});
  }
  Economy::PowerUp& ExtraTime() { return *choice->extraTimePowerUp; }
  Economy::PowerUp& Magnet() { return *choice->autoMatchPowerUp; }

  // Member initializers run before the constructor body, so both sprites exist when the body
  // assigns them. The pointers differ, which is all the comparison needs.
  std::shared_ptr<const Engine::Widgets::Sprite> pressed = std::make_shared<Engine::Widgets::Sprite>();
  std::shared_ptr<const Engine::Widgets::Sprite> unpressed = std::make_shared<Engine::Widgets::Sprite>();
  PowerUpChoicePopup* choice = nullptr;
};

// A charge needs selection, stock and a clear charged flag. ExtraTime goes from 2 to 1 on the
// first call and is then marked, so the second call takes nothing. Magnet is marked beforehand and
// keeps its 2.
TEST_F(PowerUpChoicePopupTest, PlayChargesEachSelectedBoosterWithStockOnce) {
  ExtraTime().SetIsInUse(true);
  Magnet().SetIsInUse(true);
  Magnet().SetPowerUpCountDecrease(true);  // already charged
  choice->PowerUpValueChangePreGame();
  choice->PowerUpValueChangePreGame();
  EXPECT_EQ(ExtraTime().Count(), 1);
  EXPECT_TRUE(ExtraTime().PowerUpCountDecrease());
  EXPECT_EQ(Magnet().Count(), 2);

  // With no stock the flag must stay clear, because a set flag would let a later deselect refund a
  // booster that was never taken.
  Magnet().SetPowerUpCountDecrease(false);
  Magnet().SetCount(0);
  choice->PowerUpValueChangePreGame();
  EXPECT_EQ(Magnet().Count(), 0);
  EXPECT_FALSE(Magnet().PowerUpCountDecrease());

  ExtraTime().SetIsInUse(false);
  ExtraTime().SetPowerUpCountDecrease(false);
  choice->PowerUpValueChangePreGame();
  EXPECT_EQ(ExtraTime().Count(), 1);
}

TEST_F(PowerUpChoicePopupTest, TogglesShowThePressedSpriteWhileTheirBoosterIsSelected) {
  Magnet().SetIsInUse(true);
  choice->UpdateItems();
  EXPECT_EQ(choice->extraTimePowerUpButtonImage->sprite, unpressed);
  EXPECT_EQ(choice->autoMatchPowerUpButtonImage->sprite, pressed);
}

}  // namespace
}  // namespace Vessik::UI
