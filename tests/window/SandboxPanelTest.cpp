// The sandbox ads in a window: an ad on screen is a panel over the whole
// game that takes every touch until it closes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "board/ToyPicker.h"
#include "flows/BoardTaps.h"
#include "level/GameplayManager.h"
#include "level/LevelProgress.h"
#include "platform/engine/SceneSearch.h"
#include "platform/engine/Time.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/services/SandboxAdService.h"
#include "platform/ui/Canvas.h"
#include "support/TestGame.h"
#include "ui/PopupManager.h"

namespace Vessik::Engine::Services {
namespace {

std::filesystem::path Folder() {
  const char* folder = std::getenv("VESSIK_SCREENSHOTS");
  return folder && *folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path() / "vessik-screenshots";
}

// Plays through the whole started game: PlayALevel reaches a board, Merge brings up the ad, and
// the two toy searches find something to tap and show whether a tap got through.
class SandboxPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!harness.HasWindow()) GTEST_SKIP() << "no window: " << harness.WindowError();
  }
  // The unchecked cast requires the sandbox service to be the current one, so call this once the
  // game has brought it up.
  SandboxAdService& Ads() { return static_cast<SandboxAdService&>(AdService::Current()); }
  bool IsBlocked() {
    auto* manager = UI::PopupManager::Instance();
    auto* controller = manager ? manager->GetPopupController(&harness.game().Assets().Get<UI::Popup>("DisableTouchPanel")) : nullptr;
    return controller && controller->Owner().Get<Widgets::Canvas>()->IsEnabled();
  }
  // Into a level from the menu, as a player goes, every ad filling.
  void PlayALevel() {
    ASSERT_TRUE(harness.StepUntil([&] { return harness.game().Scenes().FindByName("mainMenuTavolin") != nullptr; }));
    // A fill rate of 1 means that a load is always filled. It is set before the wait in which the
    // service loads, so chance does not decide whether the merge has an ad to show.
    harness.game().Assets().Get<SandboxAdSettings>(SandboxAdSettings::AssetName).fillRate = 1;
    harness.game().Assets().Get<Levels::LevelProgress>("LevelProgress").SetCurrentLevel(3);
    harness.StepSeconds(3);  // the ad service comes up and loads
    ASSERT_TRUE(harness.Tap("PlayButton"));
    harness.StepSeconds(0.5);
    ASSERT_TRUE(harness.Tap("PowerUpChoicePopupPreGamePlay"));
    // Besides the unblocked level this waits for live toys, because Merge takes the first kind in
    // the pool and needs it to exist.
    ASSERT_TRUE(harness.StepUntil([&] { return Levels::GameplayManager::InstanceExists() && !IsBlocked() && Testing::BoardTaps::LiveToys() > 0; }, 900));
    harness.StepSeconds(1.5);
  }
  // Three of one kind into the rack: the merge asks for an interstitial.
  void Merge() {
    auto kinds = Toys::ToyPool::Instance()->Kinds();
    const std::string kind = kinds.begin()->first;
    // An assertion that fails here leaves this helper and not the calling test; the helper returns
    // void because such assertions require it.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Testing::BoardTaps::SendOne(harness, kind)) << kind;
  }
  // Gives the first toy still on the board, passing over empty pool entries and toys already in a
  // slot; null when there is none.
  SceneObject* ABoardToy() {
    for (const auto& [id, toys] : Toys::ToyPool::Instance()->Kinds()) {
      for (const auto& toy : toys) {
        auto* picker = toy ? toy->Get<Tavolin::ToyPicker>() : nullptr;
        if (picker && !picker->isInSlot) return toy.Get();
      }
    }
    return nullptr;
  }
  // A toy counts as lifted when it spins or has the pointer over it, so a touch that gets past the
  // panel is noticed even if no toy is sent.
  bool AnyToyLifted() {
    for (const auto& [id, toys] : Toys::ToyPool::Instance()->Kinds()) {
      for (const auto& toy : toys) {
        auto* picker = toy ? toy->Get<Tavolin::ToyPicker>() : nullptr;
        if (picker && (picker->IsSpinning() || picker->isPointerOverTheToy)) return true;
      }
    }
    return false;
  }

  // A lambda called on the spot, since the options need several assignments and a member
  // initializer takes a single expression.
  Testing::TestGame harness{[] {
    Testing::TestGameOptions options;
    options.windowed = true;
    options.startGame = true;
    return options;
  }()};
};

TEST_F(SandboxPanelTest, AnInterstitialAfterAMergeIsAPanelThatTakesEveryTouchUntilItsCloseButton) {
  PlayALevel();
  Merge();
  ASSERT_TRUE(harness.StepUntil([&] { return Ads().IsShowing(); }, 120)) << "the merge shows an interstitial";
  harness.StepFrames(2);
  ASSERT_TRUE(Ads().Panel().IsShown());
  SceneObject* panel = FindNamed(SandboxPanel::RootName);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Get<Widgets::Canvas>()->SortingOrder(), SandboxPanel::SortingOrder);
  EXPECT_NE(FindNamed("SandboxPanelLines")->Get<Widgets::Text>()->text.find("s left"), std::string::npos);

  auto& renderer = Render::Renderer::Of(harness.game());
  ASSERT_TRUE(renderer.SaveScreenshot(Folder() / "sandbox-ad.png"));

  // A tap on a toy under the panel lifts nothing and sends nothing.
  const int rack = Testing::BoardTaps::RackCount();
  SceneObject* toy = ABoardToy();
  ASSERT_NE(toy, nullptr);
  const glm::vec3 before = toy->transform().Position();
  // The tap has to be carried out for the checks below to mean something; it is the panel that
  // must keep it from the toy. The ten frames leave time for a late reaction.
  ASSERT_TRUE(Testing::BoardTaps::TapToy(harness, *toy));
  harness.StepFrames(10);
  EXPECT_FALSE(AnyToyLifted());
  EXPECT_EQ(Testing::BoardTaps::RackCount(), rack);
  EXPECT_EQ(toy->transform().Position(), before);
  EXPECT_TRUE(Ads().IsShowing());

  // Its close button ends the ad: play goes on and a tap sends a toy again.
  ASSERT_TRUE(harness.Tap("SandboxPanelClose"));
  harness.StepFrames(2);
  EXPECT_FALSE(Ads().IsShowing());
  EXPECT_FALSE(Ads().Panel().IsShown());
  // Closing removes the panel's object from the scene, not just its picture, so nothing is left to
  // catch touches. The time scale must be back at 1 as well.
  EXPECT_EQ(FindNamed(SandboxPanel::RootName), nullptr);
  EXPECT_EQ(Time::Scale(), 1);
  // Searches for a toy afresh, then waits for the rack to grow, because a sent toy needs some
  // frames to arrive.
  ASSERT_TRUE(Testing::BoardTaps::TapToy(harness, *ABoardToy()));
  EXPECT_TRUE(harness.StepUntil([&] { return Testing::BoardTaps::RackCount() == rack + 1; }, 120));
}

// A rewarded video on its own: the panel counts its seconds down; closed
// early it pays nothing, watched to the end it pays and goes.
TEST(SandboxVideoPanelTest, AVideoClosedEarlyPaysNothingAndOneWatchedToItsEndPays) {
  Testing::TestGameOptions options;
  options.windowed = true;
  Testing::TestGame harness(options);
  if (!harness.HasWindow()) GTEST_SKIP() << "no window: " << harness.WindowError();
  harness.game().LoadAssets();
  auto& settings = harness.game().Assets().Get<SandboxAdSettings>(SandboxAdSettings::AssetName);
  // Set before the service is installed, so the first load already runs under them: always filled,
  // and three seconds long.
  settings.fillRate = 1;
  settings.showSeconds = 3;
  auto& ads = SandboxAdService::Install(harness.game());
  Object listener;
  // Counters and not flags, because the video is played twice: a second notice for the same
  // showing would push a total too high.
  int rewards = 0, hidden = 0;
  auto paid = ads.Events(AdFormat::Rewarded).RewardReceived.Subscribe(listener, [&](const std::string&) { ++rewards; });
  auto closed = ads.Events(AdFormat::Rewarded).Hidden.Subscribe(listener, [&](const std::string&) { ++hidden; });
  ads.Initialize();
  harness.StepFrames(1);
  // Loads and shows one video. The wait is a tenth of a second longer than the load time, so the
  // ad is ready when Show is called.
  auto play = [&] {
    ads.Load(AdFormat::Rewarded, "rv");
    harness.StepSeconds(settings.loadSeconds + 0.1);
    ads.Show(AdFormat::Rewarded, "rv", "home_extralife_rewarded");
    EXPECT_TRUE(ads.Panel().IsShown());
  };

  play();
  harness.StepSeconds(1.2);
  auto lines = [] { return FindNamed("SandboxPanelLines")->Get<Widgets::Text>()->text; };
  EXPECT_NE(lines().find("Placement: home_extralife_rewarded"), std::string::npos);
  // After 1.2 of the 3 seconds 1.8 remain, which the panel writes as 2.
  EXPECT_NE(lines().find("2 s left"), std::string::npos) << lines();
  Render::Renderer::Of(harness.game()).SaveScreenshot(Folder() / "sandbox-video.png");
  ASSERT_TRUE(harness.Tap("SandboxPanelClosewithoutreward"));
  // 1.2 + 4 seconds is well past the 3 second length, so a reward still scheduled after the early
  // close would have arrived by now.
  harness.StepSeconds(4);  // past the time it would have ended
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(ads.IsShowing());
  EXPECT_FALSE(ads.Panel().IsShown());

  play();
  // Just past the full length and with no tap: the video has to end by itself. Hidden rises from 1
  // to 2, while this is the first reward.
  harness.StepSeconds(3.1);
  EXPECT_EQ(hidden, 2);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(ads.Panel().IsShown());
}

}  // namespace
}  // namespace Vessik::Engine::Services
