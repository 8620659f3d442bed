/*
 * Checks the stock of a power-up, the events it raises, and the icon and repeat count it takes
 * from the edition in the user data. Each test adds the user data under the name that the power-up
 * refers to, except the one that checks how its absence is reported.
 */
#include "economy/PowerUp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "../foundation/StorageFixture.h"

namespace Vessik::Economy {
namespace {

class PowerUpTest : public Testing::StorageFixture {
 protected:
  PowerUp& AddMagnet(int edition, int stock = 3) {
    game().Assets().Add<Core::UserData>("UserData", {{"gameType", edition}});
    return game().Assets().Add<PowerUp>("Magnet", {{"userData", "UserData"},
                                                   {"currentAmount", stock},
                                                   {"cooldownDuration", 2.5},
                                                   {"iconTavolin", "magnet_toy"},
                                                   {"iconPalomir", "magnet_food"},
                                                   {"iterationCountVessik", 1},
                                                   {"iterationCountPalomir", 2}});
  }
};

TEST_F(PowerUpTest, UseTakesOneRaisesOnUseAndReturnsTheCooldownAlsoAtZero) {
  // Starts with one in stock, so the second use happens at 0. It still raises both events and
  // returns the cooldown, and the count stays at 0.
  PowerUp& magnet = AddMagnet(1, 1);
  int used = 0, counted = 0;
  Engine::Object listener;
  auto u = magnet.OnUse.Subscribe(listener, [&] { ++used; });
  auto c = magnet.PowerUpCountChanged.Subscribe(listener, [&] { ++counted; });
  EXPECT_FLOAT_EQ(magnet.UsePowerUp(), 2.5f);
  EXPECT_EQ(magnet.Count(), 0);
  EXPECT_FLOAT_EQ(magnet.UsePowerUp(), 2.5f);
  EXPECT_EQ(magnet.Count(), 0);
  EXPECT_EQ(used, 2);
  EXPECT_EQ(counted, 2);
}

TEST_F(PowerUpTest, StockNeverGoesBelowZeroPersistsAndAnnouncesItsLoad) {
  PowerUp& magnet = AddMagnet(1);
  magnet.SetCount(-5);
  EXPECT_EQ(magnet.Count(), 0);
  magnet.SetCount(8);

  Relaunch();
  game().Assets().Add<Core::UserData>("UserData");
  struct Listening : PowerUp {
    // Subscribes in the constructor, because the load is announced before Add returns. The -1
    // would remain if nothing were announced.
    Listening() : connection(PowerUpCountChanged.Subscribe(*this, [this] { heard = Count(); })) {}
    int heard = -1;
    Engine::Connection connection;
  };
  auto& loaded = game().Assets().Add<Listening>("Magnet", {{"currentAmount", 2}});
  // The stored 8 wins over the authored 2. "Hint" has nothing stored, so its authored -2 is raised
  // to 0.
  EXPECT_EQ(loaded.Count(), 8);
  EXPECT_EQ(loaded.heard, 8);
  EXPECT_EQ(game().Assets().Add<PowerUp>("Hint", {{"currentAmount", -2}}).Count(), 0);
}

TEST_F(PowerUpTest, IconAndRepeatCountFollowTheEdition) {
  struct Case {
    int edition;
    const char* icon;
    int iterations;
  };
  // Editions 0 and 1 share an icon and a count, and 2 has its own. Edition 3 is unknown and throws
  // instead of falling back to one of them.
  for (Case c : {Case{0, "magnet_toy", 1}, Case{1, "magnet_toy", 1}, Case{2, "magnet_food", 2}}) {
    PowerUp& magnet = AddMagnet(c.edition);
    EXPECT_EQ(magnet.Sprite(), c.icon) << c.edition;
    EXPECT_EQ(magnet.IterationCount(), c.iterations) << c.edition;
  }
  EXPECT_THROW(AddMagnet(3).Sprite(), std::logic_error);
}

TEST_F(PowerUpTest, AStockAddedToPastTheLargestInt32StopsThere) {
  PowerUp& magnet = AddMagnet(1);
  // A 64-bit constant, so that adding 3 does not overflow before SetCount can limit the value.
  constexpr std::int64_t Largest = std::numeric_limits<std::int32_t>::max();
  magnet.SetCount(Largest + 3);
  EXPECT_EQ(magnet.Count(), Largest);
  magnet.SetCount(std::int64_t{magnet.Count()} + 1);
  EXPECT_EQ(magnet.Count(), Largest);
}

TEST_F(PowerUpTest, APowerUpAuthoredWithoutUserDataIsAnErrorNamingItAtLoad) {
  game().Assets().Add<PowerUp>("FreezeTimePowerUp", {{"currentAmount", 1}});
  EXPECT_EQ(logs().Count(Engine::LogLevel::Error, "Asset FreezeTimePowerUp: no userData"), 1);
  AddMagnet(1);
  // Counts errors of any text, so the total staying at 1 shows that the second power-up added
  // none.
  EXPECT_EQ(logs().Count(Engine::LogLevel::Error), 1) << "one with its user data loads quietly";
}

}  // namespace
}  // namespace Vessik::Economy
