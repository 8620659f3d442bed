/*
 * Checks which icon, label and buy button a booster button shows, and whether it can be pressed,
 * for combinations of level, stock, selection and state. One table drives one controller through
 * its rows, calling its two refresh methods directly instead of stepping frames. Because the
 * objects are shared, a row also has to undo what the row before it left behind.
 */
#include "ui/PowerUpButtonController.h"

#include <gtest/gtest.h>

#include "../foundation/StorageFixture.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::UI {
namespace {

using Engine::SceneObject;

class PowerUpButtonControllerTest : public Testing::StorageFixture {
 protected:
  // UserData is added before the power-up whose field names it. The hold lasts to the end of the
  // constructor, so the controller wakes with its references already set.
  PowerUpButtonControllerTest() {
    game().Assets().Add<Core::UserData>("UserData", {{"gameType", 1}});
    progress = &game().Assets().Add<Levels::LevelProgress>("LevelProgress");
    powerUp = &game().Assets().Add<Economy::PowerUp>(
        "ExtraTime", {{"userData", "UserData"}, {"levelToUnlock", 3}, {"currentAmount", 2}});
    Engine::World::WakeHold hold(game().Objects());
    auto& object = SceneObject::Create("Booster", std::make_unique<Engine::Widgets::RectTransform>());
    button = &object.Add<ButtonWithJumpAnimation>();
    controller = &object.Add<PowerUpButtonController>();
    controller->levelProgress = progress;
    controller->powerUp = powerUp;
    controller->powerUpIcon = &SceneObject::Create("Icon").Add<Engine::Widgets::Image>();
    controller->powerUpIcon->sprite = ownIcon;
    controller->lockedIcon = lockedIcon;
    controller->powerUpLevelText = &SceneObject::Create("Level").Add<Engine::Widgets::Text>();
    controller->powerUpCountText = &SceneObject::Create("Count").Add<Engine::Widgets::Text>();
    controller->buyPowerUpButton = &SceneObject::Create("Buy");
    controller->preGameBoost = true;
  }
  // Reads the label object's own active flag, which is enough because the labels are created
  // without a parent.
  bool Shown(const Engine::ObjectRef<Engine::Widgets::Text>& label) { return label->Owner().IsActiveSelf(); }

  // Two separate blank sprites: the test compares pointers, so they differ although their contents
  // are equal.
  std::shared_ptr<const Engine::Widgets::Sprite> ownIcon = std::make_shared<Engine::Widgets::Sprite>();
  std::shared_ptr<const Engine::Widgets::Sprite> lockedIcon = std::make_shared<Engine::Widgets::Sprite>();
  Levels::LevelProgress* progress = nullptr;
  Economy::PowerUp* powerUp = nullptr;
  ButtonWithJumpAnimation* button = nullptr;
  PowerUpButtonController* controller = nullptr;
};

TEST_F(PowerUpButtonControllerTest, AvailabilityFollowsLevelStockSelectionAndState) {
  struct Case {
    const char* name;
    int level, stock;
    bool inUse, state, argument;
    bool interactable, locked, buyShown;
    const char* label;  // the shown label's text
  };
  // The power-up unlocks at level 3, and that level itself counts as unlocked. Level 2 therefore
  // shows the lock and "Lv.\n 3" despite a stock of 2. With a stock of 0 the button is disabled
  // and the buy button appears, unless the booster is selected: then it stays pressable, so the
  // player can deselect it. In the last two rows a stock of 2 keeps the buy button hidden although
  // the button is disabled.
  const Case cases[] = {
      {"locked", 2, 2, false, true, true, false, true, false, "Lv.\n 3"},
      {"stock", 3, 2, false, true, true, true, false, false, "2"},
      {"empty", 5, 0, false, true, true, false, false, true, "0"},
      {"selected at 0", 5, 0, true, true, true, true, false, false, "0"},
      {"hint state off", 5, 2, false, false, true, false, false, false, "2"},
      {"no hint possible", 5, 2, false, true, false, false, false, false, "2"},
  };
  for (const auto& c : cases) {
    progress->SetCurrentLevel(c.level);
    powerUp->SetCount(c.stock);
    powerUp->SetIsInUse(c.inUse);
    powerUp->SetPowerUpState(c.state);
    controller->CheckButtonAvailability(c.argument);
    controller->ChangeCounterText();
    EXPECT_EQ(button->Interactable(), c.interactable) << c.name;
    // After the locked first row, the second row passes only if the controller puts the button's
    // own icon back.
    EXPECT_EQ(controller->powerUpIcon->sprite, c.locked ? lockedIcon : ownIcon) << c.name;
    EXPECT_EQ(Shown(controller->powerUpLevelText), c.locked) << c.name;
    EXPECT_EQ(Shown(controller->powerUpCountText), !c.locked) << c.name;
    EXPECT_EQ((c.locked ? controller->powerUpLevelText : controller->powerUpCountText)->text, c.label) << c.name;
    EXPECT_EQ(controller->buyPowerUpButton->IsActiveSelf(), c.buyShown) << c.name;
  }
}

}  // namespace
}  // namespace Vessik::UI
