/*
 * Checks that the rated flag starts out false, is stored as the single byte 1 and is still true
 * after a relaunch.
 */
#include "social/RateUs.h"

#include <gtest/gtest.h>

#include "../foundation/StorageFixture.h"

namespace Vessik::InAppReview {
namespace {

class RateUsTest : public Testing::StorageFixture {};

TEST_F(RateUsTest, TheRatedFlagIsStoredAsOneBooleanAndSurvivesARestart) {
  auto& rateUs = game().Assets().Add<RateUs>("RateUs");
  EXPECT_FALSE(rateUs.IsAlreadyRateUs());
  rateUs.SetIsAlreadyRateUs(true);
  EXPECT_EQ(StoredPayload(rateUs), (Engine::Bytes{1}));
  Relaunch();
  // The asset is added anew here, as the earlier reference dates from before the relaunch.
  EXPECT_TRUE(game().Assets().Add<RateUs>("RateUs").IsAlreadyRateUs());
}

}  // namespace
}  // namespace Vessik::InAppReview
