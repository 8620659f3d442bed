/*
 * Checks which settings outlive a launch: remote game data returns to its authored values, while
 * the no-ads purchase is read back from storage.
 */
#include "economy/RemoteGameData.h"

#include <gtest/gtest.h>

#include "../foundation/StorageFixture.h"
#include "economy/ClaimStarPopupLogger.h"
#include "economy/NoAds.h"
#include "platform/crypto/Encryption.h"
#include "support/AuthoredValues.h"

namespace Vessik::Ads {
namespace {

class RemoteGameDataTest : public Testing::StorageFixture {};

TEST_F(RemoteGameDataTest, TheValuesAreTheAuthoredOnesAndTheStoredPayloadIsEmpty) {
  // Only one interval is authored here, so the other values checked come from the type's own
  // defaults.
  auto& data = game().Assets().Add<RemoteGameData>("RemoteGameData", {{"popupInterstitialTimeInterval", 45}});
  EXPECT_EQ(data.PopupInterstitialTimeInterval(), 45);
  EXPECT_EQ(data.InGameInterstitialTimeInterval(), 120);
  EXPECT_EQ(data.RateUsLevelInterval(), 8);
  EXPECT_FALSE(data.ActivateFakeLeaderBoard());

  // The setters log the new value, and the saved file still decrypts to an empty payload. That is
  // why the 5 is gone after the relaunch and the authored 8 is back.
  data.SetRateUsLevelInterval(5);
  data.SetShowRewarded(false);
  EXPECT_TRUE(logs().Contains(Engine::LogLevel::Info, "Rate Us Level Interval: 5"));
  EXPECT_TRUE(logs().Contains(Engine::LogLevel::Info, "Show Rewarded: False"));
  auto content = StoredBytes(data);
  EXPECT_TRUE(Engine::Encryption::DecryptFile(content, Testing::TestPassword, Testing::TestTag).empty());

  Relaunch();
  auto& reopened = game().Assets().Add<RemoteGameData>("RemoteGameData", Testing::AuthoredValues("RemoteGameData"));
  EXPECT_EQ(reopened.RateUsLevelInterval(), 8);  // nothing stored replaces the authored value
  EXPECT_TRUE(reopened.ShowRewarded());
}

TEST_F(RemoteGameDataTest, TheNoAdsEntitlementAndTheOldPopupChoiceAreStored) {
  game().Assets().Add<IAP::NoAds>("NoAds").SetIsPurchasedNoAds(true);
  EXPECT_FALSE(game().Assets().Add<ClaimStarPopupLogger>("ClaimStarPopupLogger").IsOldClaimStarPopup());
  Relaunch();
  // Added with no authored values, so the purchase can only come from the stored file.
  EXPECT_TRUE(game().Assets().Add<IAP::NoAds>("NoAds").IsPurchasedNoAds());
  EXPECT_TRUE(game().Assets().Add<ClaimStarPopupLogger>("ClaimStarPopupLogger", {{"isOldClaimStarPopup", true}})
                  .IsOldClaimStarPopup());
}

}  // namespace
}  // namespace Vessik::Ads
