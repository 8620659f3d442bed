/*
 * Loads the popups scene into a test game and checks that the win popups can be reached through
 * its popup manager and that the claim popup works once shown. The fixture loads the assets, sets
 * the scene table, loads the scene and runs one frame, in that order, before it fetches the
 * manager. Both tests start from that state.
 */
#include "scenes/WinPopups.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "scenes/GameSetup.h"
#include "scenes/SceneBuilders.h"
#include "support/TestGame.h"
#include "ui/ClaimStarMultiplierBarManager.h"
#include "ui/NewToysOpenedController.h"
#include "ui/PiggyBankAnimation.h"
#include "ui/PopupManager.h"

namespace Vessik::Scenes {
namespace {

class WinPopupsTest : public ::testing::Test {
 protected:
  WinPopupsTest() {
    harness.game().LoadAssets();
    harness.game().Scenes().SetTable(SceneTable());
    harness.game().Scenes().Load(ScenePath("popups_Tavolin_v2"));
    harness.StepFrames(1);
    manager = UI::PopupManager::Instance();
  }
  Testing::TestGame harness;
  // Borrowed from the Instance accessor; the fixture does not own it.
  UI::PopupManager* manager = nullptr;
};

TEST_F(WinPopupsTest, TheClaimPopupSweepsOverTheAuthoredRangesOnceOpened) {
  ASSERT_NE(manager, nullptr);
  auto* claim = manager->GetPopupController(manager->claimStarPopup.Get());
  ASSERT_NE(claim, nullptr);
  auto* bar = claim->Owner().FindInChildren<UI::ClaimStarMultiplierBarManager>();
  ASSERT_NE(bar, nullptr);
  // Calling front() on an empty vector is undefined, so this has to stop the test before the next
  // line.
  ASSERT_FALSE(bar->cursorDataList.empty());
  EXPECT_EQ(bar->cursorDataList.front().multiplier, 5);
  EXPECT_NE(claim->Owner().FindInChildren<UI::NewToysOpenedController>(), nullptr);
  manager->Show(manager->claimStarPopup.Get(), {}, {}, 99);
  // Lets 0.4 seconds of game time pass, so the bar is judged after the popup has had time to open
  // and not at the moment of the call.
  harness.StepSeconds(0.4);
  EXPECT_TRUE(bar->IsCollectable());
  EXPECT_FALSE(harness.logs().Contains(Engine::LogLevel::Warning, "Claim bar"));
}

TEST_F(WinPopupsTest, ThePiggyBankAnimationPopupIsThere) {
  ASSERT_NE(UI::PiggyBankAnimation::Instance(), nullptr);
  EXPECT_NE(manager->GetPopupController(manager->piggyBankAnimationPopup.Get()), nullptr);
  EXPECT_NE(manager->GetPopupController(manager->unlockedToysPopup.Get()), nullptr);
}

}  // namespace
}  // namespace Vessik::Scenes
