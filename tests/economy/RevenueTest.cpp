/*
 * Checks that the gold and piggy bank payouts start at 50 each and that both survive a relaunch
 * independently of each other.
 */
#include "economy/Revenue.h"

#include <gtest/gtest.h>

#include "../foundation/StorageFixture.h"

namespace Vessik::Economy {
namespace {

class RevenueTest : public Testing::StorageFixture {};

TEST_F(RevenueTest, PayoutsDefaultToFiftyAndPersistBoth) {
  Revenue& revenue = game().Assets().Add<Revenue>("Revenue");
  EXPECT_EQ(revenue.GoldRevenue(), 50);
  EXPECT_EQ(revenue.PiggyBankRevenue(), 50);
  revenue.SetGoldRevenue(70);
  revenue.SetPiggyBankRevenue(30);
  Relaunch();
  // The authored 1s differ from the stored 70 and 30, so the results can only come from storage.
  Revenue& loaded = game().Assets().Add<Revenue>("Revenue", {{"_goldRevenue", 1}, {"_piggyBankRevenue", 1}});
  EXPECT_EQ(loaded.GoldRevenue(), 70);
  EXPECT_EQ(loaded.PiggyBankRevenue(), 30);
}

}  // namespace
}  // namespace Vessik::Economy
