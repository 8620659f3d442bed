// The authored economy assets as the game loads them, in every edition.
#include <gtest/gtest.h>

#include "economy/Chest.h"
#include "economy/Costs.h"
#include "economy/FreeLifeLog.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"
#include "economy/Revenue.h"
#include "economy/UnlimitedLives.h"
#include "support/TestGame.h"

namespace Vessik::Economy {
namespace {

using Engine::LogLevel;

// The parameter is the edition's name, so each test starts the whole game once per edition and
// reads the assets that edition ships with.
class EconomyAssetsTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Static because it runs while harness is still being initialised, when the fixture has no
  // finished members to rely on. Without startGame the tests would not see the state of a started
  // game.
  static Testing::TestGameOptions Options() {
    Testing::TestGameOptions options;
    options.edition = GetParam();
    options.startGame = true;
    return options;
  }

  Testing::TestGame harness{Options()};
  template <typename T>
  T& Get(const char* name) {
    // The asset must already be loaded under this name with type T; nothing is added here, unlike
    // in the tests that author their own values.
    return harness.game().Assets().Get<T>(name);
  }
};

TEST_P(EconomyAssetsTest, LoadWithoutComplaintAndLinkAsAuthored) {
  // Checked before the test touches an asset, so what is counted comes from loading and starting
  // the game.
  EXPECT_EQ(harness.logs().Count(LogLevel::Error), 0);
  EXPECT_EQ(harness.logs().Count(LogLevel::Warning), 0);

  // Only the level's stars fill a chest.
  Get<Resource>("LevelStars").Increase(30);
  // These two increases are the counter-check: if the opponent's stars or the gold were linked to
  // a chest, the star chest would not stop at 30 or another chest would not stay at 0.
  Get<Resource>("OpponentStars").Increase(30);
  Get<Resource>("Gold").Increase(50);
  EXPECT_EQ(Get<Chest>("StarChest").Amount(), 30);
  EXPECT_EQ(Get<Chest>("LevelChest").Amount(), 0);
  EXPECT_EQ(Get<Chest>("PiggyBank").Amount(), 0);
  EXPECT_EQ(Get<Chest>("PiggyBank").ChestType(), ChestType::PiggyBank);
  EXPECT_EQ(Get<Chest>("LevelChest").ChestType(), ChestType::LevelChest);
  EXPECT_EQ(Get<Resource>("Lives").Maximum(), 5);
  EXPECT_EQ(Get<Resource>("Lives").Amount(), 5);
  EXPECT_EQ(Get<Revenue>("Revenue").GoldRevenue(), 50);
  EXPECT_EQ(Get<Costs>("Costs").CleanAllBoxesCost(), 100);
  EXPECT_EQ(Get<Costs>("Costs").ExtraOneMinuteCost(), 100);
  // The earliest date stands for a clock that has not been started, which fits the full 5 lives
  // above.
  EXPECT_EQ(Get<FreeLifeLog>("FreeLifeLog").LastLifeConsumedDateTime(), Engine::DateTime::MinValue());
  EXPECT_FALSE(Get<UnlimitedLives>("UnlimitedLives").HaveUnlimitedLives());
}

TEST_P(EconomyAssetsTest, EachPowerUpAssetCarriesItsOwnTypeAnIconAndAPrice) {
  // Pairs each asset name with its type, so two assets with swapped or copied types are caught
  // even though each type would be valid alone.
  const std::pair<const char*, Enums::PowerUpType> expected[] = {{"HintPowerUp", Enums::PowerUpType::Hint},
                                                                 {"FreezeTimePowerUp", Enums::PowerUpType::FreezeTime},
                                                                 {"MagnetPowerUp", Enums::PowerUpType::Magnet},
                                                                 {"ExtraTimePowerUp", Enums::PowerUpType::ExtraTime}};
  for (auto [name, type] : expected) {
    auto& powerUp = Get<PowerUp>(name);
    EXPECT_EQ(powerUp.PowerUpType(), type) << name;
    EXPECT_FALSE(powerUp.Sprite().empty()) << name;
    EXPECT_GT(powerUp.Cost(), 0) << name;
    // No power-up may be open from level 1 on; the lowest level allowed here is 2.
    EXPECT_GE(powerUp.LevelToUnlock(), 2) << name;
    EXPECT_GE(powerUp.IterationCount(), 1) << name;
  }
}

// An edition is covered only if it is listed here. The name goes to the game options as written.
INSTANTIATE_TEST_SUITE_P(Editions, EconomyAssetsTest, ::testing::Values("quorrel", "tavolin", "palomir"));

}  // namespace
}  // namespace Vessik::Economy
