// The sandbox store in a window: a purchase is a panel over the game that
// pays with its Buy button and cancels with its Cancel button.
#include <gtest/gtest.h>

#include "economy/Purchaser.h"
#include "economy/Resource.h"
#include "platform/engine/SceneSearch.h"
#include "platform/services/SandboxStore.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Services {
namespace {

class SandboxStorePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip or a failed assertion in SetUp keeps the test body from running, so the bodies can
    // rely on a window, the loaded menu and an initialized purchaser.
    if (!harness.HasWindow()) GTEST_SKIP() << "no window: " << harness.WindowError();
    ASSERT_TRUE(harness.StepUntil([&] { return harness.game().Scenes().FindByName("mainMenuTavolin") != nullptr; }));
    // Instance() is tested first because it may still be null in the early frames; the wait covers
    // both its creation and its initialization.
    ASSERT_TRUE(harness.StepUntil([] { return IAP::Purchaser::Instance() && IAP::Purchaser::Instance()->IsInitialized(); }));
  }
  // The cast is not checked at run time: it holds only while the sandbox store is the current
  // store service.
  SandboxStore& Store() { return static_cast<SandboxStore&>(StoreService::Current()); }
  int Gold() { return harness.game().Assets().Get<Economy::Resource>("Gold").Amount(); }

  Testing::TestGame harness{[] {
    Testing::TestGameOptions options;
    options.windowed = true;
    options.startGame = true;
    return options;
  }()};
};

TEST_F(SandboxStorePanelTest, BuyPaysAndCancelCancelsThePurchaseShownAsAPanel) {
  // Amounts are compared with this starting value, so the test does not depend on how much gold a
  // new player gets.
  const int goldBefore = Gold();
  int actions = 0;
  IAP::Purchaser::Instance()->BuyProduct("1000gold_tavolin_puzzle", [&] { ++actions; });
  harness.StepFrames(2);
  ASSERT_TRUE(Store().Panel().IsShown());
  ASSERT_TRUE(harness.Tap("SandboxPanelBuy"));
  harness.StepFrames(3);
  EXPECT_FALSE(Store().Panel().IsShown());
  EXPECT_EQ(Gold(), goldBefore + 1000);
  EXPECT_EQ(actions, 1);

  // The same product and the same counter again: after the cancel, gold must still be goldBefore +
  // 1000 and actions still 1, both from the first purchase alone.
  IAP::Purchaser::Instance()->BuyProduct("1000gold_tavolin_puzzle", [&] { ++actions; });
  harness.StepFrames(2);
  ASSERT_TRUE(harness.Tap("SandboxPanelCancel"));
  harness.StepFrames(3);
  EXPECT_FALSE(Store().Panel().IsShown());
  EXPECT_EQ(Gold(), goldBefore + 1000);
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Info, "PurchaseFailureReason: UserCancelled"));
}

}  // namespace
}  // namespace Vessik::Engine::Services
