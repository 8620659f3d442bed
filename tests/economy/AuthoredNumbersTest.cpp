// Bad authored numbers of the economy assets: each is one error naming the
// asset and the field, and the field keeps its default.
#include "economy/AuthoredNumbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "../foundation/StorageFixture.h"
#include "economy/Chest.h"
#include "economy/Costs.h"
#include "economy/PowerUp.h"
#include "economy/Resource.h"

namespace Vessik::Economy {
namespace {

using Engine::LogLevel;
constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();

class AuthoredNumbersTest : public Testing::StorageFixture {};

TEST_F(AuthoredNumbersTest, BadNumbersAreErrorsNamingTheFileAndFieldAndKeepTheDefault) {
  auto& assets = game().Assets();
  // Added first, as the power-up cases refer to it by name.
  assets.Add<Core::UserData>("UserData");
  // The assets differ in type and getter, so each case carries its own closure that adds the asset
  // and checks the value.
  struct Case {
    const char* name;
    const char* field;
    std::function<void()> addAndCheck;
  };
  // Each case has one bad number: out of range, not whole, or not a value of its enum.
  // 3'000'000'000 does not fit 32 signed bits, and 5.9 is refused, not cut to 5.
  const Case cases[] = {
      {"Lives", "field 'maximum'",
       [&] { EXPECT_EQ(assets.Add<Resource>("Lives", {{"maximum", 3'000'000'000u}}).Maximum(), Largest); }},
      {"Gold", "field 'amount'", [&] { EXPECT_EQ(assets.Add<Resource>("Gold", {{"amount", 5.9}}).Amount(), 0); }},
      {"Stars", "field 'minimum'",
       [&] {
         // A minimum of 10 lies above the maximum of 5; the minimum is the one reported and
         // dropped.
         auto& stars = assets.Add<Resource>("Stars", {{"minimum", 10}, {"maximum", 5}, {"amount", 3}});
         EXPECT_EQ(stars.Maximum(), 5);
         EXPECT_EQ(stars.Amount(), 3);  // the minimum is 0 again
       }},
      {"StarChest", "field 'chestType'",
       [&] { EXPECT_EQ(assets.Add<Chest>("StarChest", {{"chestType", 9}}).ChestType(), ChestType::StarChest); }},
      {"LevelChest", "field 'target'",
       [&] { EXPECT_EQ(assets.Add<Chest>("LevelChest", {{"target", -1e10}, {"minimum", -5}}).Target(), 0); }},
      {"HintPowerUp", "field 'powerUpType'",
       [&] {
         // The bad type leaves its neighbour alone: the cost of 200 is still taken.
         auto& hint = assets.Add<PowerUp>("HintPowerUp", {{"userData", "UserData"}, {"powerUpType", 7}, {"cost", 200}});
         EXPECT_EQ(hint.PowerUpType(), Enums::PowerUpType::Hint);
         EXPECT_EQ(hint.Cost(), 200);
       }},
      {"MagnetPowerUp", "field 'levelToUnlock'",
       [&] {
         // The 2 is the field's default, not 2.5 cut short.
         auto& magnet = assets.Add<PowerUp>("MagnetPowerUp", {{"userData", "UserData"}, {"levelToUnlock", 2.5}});
         EXPECT_EQ(magnet.LevelToUnlock(), 2);
       }},
      {"Costs", "field 'cleanAllBoxesCost'",
       [&] { EXPECT_EQ(assets.Add<Costs>("Costs", {{"cleanAllBoxesCost", 1e300}}).CleanAllBoxesCost(), 100); }},
  };
  for (const auto& c : cases) {
    // Cleared before each case, so the count of one covers that case's errors alone.
    logs().Clear();
    c.addAndCheck();
    EXPECT_EQ(logs().Count(LogLevel::Error), 1) << c.name;
    EXPECT_TRUE(logs().Contains(LogLevel::Error, std::string("Asset ") + c.name)) << c.name;
    EXPECT_TRUE(logs().Contains(LogLevel::Error, c.field)) << c.name;
  }
}

// The other side of the rule: 5.0 is whole and so accepted, -2147483648 is the lowest value 32
// bits hold, and an amount of -3 stands because the minimum lies below it.
TEST_F(AuthoredNumbersTest, WholeNumbersInRangeAreTakenAsWritten) {
  auto& chest = game().Assets().Add<Chest>(
      "PiggyBank", {{"maximum", 5.0}, {"minimum", -2147483648}, {"amount", -3}, {"target", 4}, {"chestType", 3}});
  EXPECT_EQ(logs().Count(LogLevel::Error), 0);
  EXPECT_EQ(chest.Maximum(), 5);
  EXPECT_EQ(chest.Amount(), -3);
  EXPECT_EQ(chest.ChestType(), ChestType::PiggyBank);
}

}  // namespace
}  // namespace Vessik::Economy
