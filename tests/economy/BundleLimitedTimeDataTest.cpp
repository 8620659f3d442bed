/*
 * Checks that offer starts whose stored text has an unexpected shape are dropped with a warning,
 * and that new starts can be recorded afterwards.
 */
#include "economy/BundleLimitedTimeData.h"

#include <gtest/gtest.h>

#include "../foundation/StorageFixture.h"
#include "economy/ShopData.h"

namespace Vessik::IAP {
namespace {

using Engine::LogLevel;

class BundleLimitedTimeDataTest : public Testing::StorageFixture {};

TEST_F(BundleLimitedTimeDataTest, AStoredTextThatIsNoListOfStartsWarnsAndEveryOfferStartsAnew) {
  // A readable file whose one string is JSON of another shape.
  auto& other = game().Assets().Add<ShopData>("BundleLimitedTimeData", {{"productDataJson", {{"productDatas", 3}}}});
  // Both assets use the same name, so after the relaunch the offer starts read the file that
  // ShopData wrote here.
  other.Init();
  test.WaitForSaves();
  Relaunch();
  auto& starts = game().Assets().Add<BundleLimitedTimeData>("BundleLimitedTimeData");
  EXPECT_TRUE(starts.BundleTimeDatas().empty());
  EXPECT_TRUE(logs().Contains(LogLevel::Warning, "BundleLimitedTimeData: the offer starts do not read"));

  ProductData offer;
  offer.productID = "offer";
  offer.duration = 60;
  starts.AddNewBundle(offer);
  EXPECT_NE(starts.GetBundleLastSavedTime("offer"), Engine::DateTime::MinValue()) << "a new start is recorded";
}

}  // namespace
}  // namespace Vessik::IAP
