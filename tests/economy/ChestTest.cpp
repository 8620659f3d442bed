/*
 * Checks how a chest fills, opens, shows its progress and keeps its state between launches. The
 * tests add chests with chosen authored values to the game's assets, change them and read back
 * amount, target and bar. Stored values belong to the asset's name and win over authored ones
 * after a relaunch, so cases that must start fresh use a name of their own, while the persistence
 * tests reuse one name on purpose.
 */
#include "economy/Chest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "../foundation/StorageFixture.h"

namespace Vessik::Economy {
namespace {

class ChestTest : public Testing::StorageFixture {
 protected:
  // The reference belongs to the game that is running now. After Relaunch the chest has to be
  // added again under the same name to read what was saved.
  Chest& AddChest(nlohmann::json values, std::string name = "LevelChest") {
    return game().Assets().Add<Chest>(name, values);
  }
};

TEST_F(ChestTest, OpeningRaisesTheTargetOrTakesItOffTheAmount) {
  struct Case {
    const char* what;
    nlohmann::json authored;
    int amountAfter, targetAfter;
  };
  // With amount 12 and target 10, opening either takes the target off (12 - 10 = 2) or raises the
  // target by the step (10 + 5 = 15) and leaves the amount. The chest of type 2 does neither, even
  // with shouldIncreaseTarget set.
  const Case cases[] = {
      {"surplus carries over", {{"chestType", 1}, {"shouldIncreaseTarget", false}, {"increaseTargetValue", 5}}, 2, 10},
      {"target grows", {{"chestType", 0}, {"shouldIncreaseTarget", true}, {"increaseTargetValue", 5}}, 12, 15},
      {"piggy bank empties", {{"chestType", 3}, {"shouldIncreaseTarget", false}}, 2, 10},
      {"game-mode chest stays", {{"chestType", 2}, {"shouldIncreaseTarget", true}, {"increaseTargetValue", 5}}, 12, 10},
  };
  for (const auto& c : cases) {
    nlohmann::json authored = c.authored;
    authored["amount"] = 12;
    authored["target"] = 10;
    Chest& chest = AddChest(authored, c.what);  // one file each
    chest.OnChestOpened();
    EXPECT_EQ(chest.Amount(), c.amountAfter) << c.what;
    EXPECT_EQ(chest.Target(), c.targetAfter) << c.what;
  }
}

TEST_F(ChestTest, BarShowsTheStepLeftOrThePartOfTheTarget) {
  constexpr int Largest = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* what;
    int amount, target, step;
    bool stepped;
    float bar;
  };
  // Stepped bars show 1 - left / step, held at 0 from below: 15 - 12 = 3 left of 5 gives 0.4,
  // while 15 left of 5 gives 0. Without stepping the bar is amount / target and may pass 1. A step
  // of 0 must not be divided by, so the bar is then just empty or full. In the last case the part
  // left is 2147483648, one more than an int holds.
  const Case cases[] = {
      {"a step left", 12, 15, 5, true, 0.4f},
      {"part of the target", 3, 12, 0, false, 0.25f},
      {"over target", 15, 10, 0, false, 1.5f},
      {"more than a step left", 0, 15, 5, true, 0.0f},
      {"no step, short", 3, 10, 0, true, 0.0f},
      {"no step, full", 12, 10, 0, true, 1.0f},
      {"no target", 0, 0, 0, false, 1.0f},
      {"below zero", -1, 10, 0, false, 0.0f},
      {"beyond 32 bits", -1, Largest, 5, true, 0.0f},
  };
  for (const auto& c : cases) {
    // The minimum of -5 lets the authored amount of -1 through. At a minimum of 0 it would be
    // clamped and the negative cases would test nothing.
    Chest& chest = AddChest({{"minimum", -5},
                             {"amount", c.amount},
                             {"target", c.target},
                             {"increaseTargetValue", c.step},
                             {"shouldIncreaseTarget", c.stepped}},
                            c.what);
    EXPECT_FLOAT_EQ(chest.GetChestBarValue(), c.bar) << c.what;
  }
}

TEST_F(ChestTest, IncreaseAddsOnlyBelowTheMaximumAndLeavesTheIncrementUnclamped) {
  Chest& chest = AddChest({{"maximum", 50}, {"amount", 10}, {"target", 20}});
  int raised = 0;
  Engine::Object listener;
  auto connection = chest.AmountChanged.Subscribe(listener, [&] { ++raised; });
  chest.Increase(-4);
  EXPECT_EQ(chest.Amount(), 6);
  chest.Increase(100);
  EXPECT_EQ(chest.Amount(), 50);
  chest.Increase(1);
  // The calls with -4 and 100 each announce once. The last one finds the amount at its maximum of
  // 50 and stays silent.
  EXPECT_EQ(raised, 2);
}

// Neither call is followed by an explicit save, so the values found after each relaunch were
// stored by Increase and WithTarget themselves.
TEST_F(ChestTest, EachSetSavesOnItsOwn) {
  AddChest({{"target", 10}}).Increase(4);
  Relaunch();
  Chest& loaded = AddChest({{"target", 10}});
  EXPECT_EQ(loaded.Amount(), 4);
  loaded.WithTarget(12);
  Relaunch();
  EXPECT_EQ(AddChest({{"target", 10}}).Target(), 12);
}

TEST_F(ChestTest, BothValuesPersistAndLoadingAnnouncesNothing) {
  Chest& chest = AddChest({{"target", 10}});
  int amountEvents = 0, targetEvents = 0;
  Engine::Object listener;
  auto a = chest.AmountChanged.Subscribe(listener, [&] { ++amountEvents; });
  auto t = chest.TargetChanged.Subscribe(listener, [&] { ++targetEvents; });
  chest.SetAmount(7);
  chest.WithTarget(-3);  // clamped to the minimum
  EXPECT_EQ(amountEvents, 1);
  EXPECT_EQ(targetEvents, 1);

  Relaunch();
  // Subscribing in the constructor puts the listeners in place before the stored values are
  // loaded, so an event raised by loading would be counted. heard is declared before the
  // connections and is therefore set to 0 first.
  struct Listening : Chest {
    Listening()
        : a(AmountChanged.Subscribe(*this, [this] { ++heard; })), t(TargetChanged.Subscribe(*this, [this] { ++heard; })) {}
    int heard = 0;
    Engine::Connection a, t;
  };
  auto& loaded = game().Assets().Add<Listening>("LevelChest", {{"target", 10}});
  EXPECT_EQ(loaded.Amount(), 7);
  // The clamped 0 was stored and wins over the authored target of 10.
  EXPECT_EQ(loaded.Target(), 0);
  EXPECT_EQ(loaded.heard, 0);
}

}  // namespace
}  // namespace Vessik::Economy
