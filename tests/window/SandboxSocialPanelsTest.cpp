// The sandbox review and share sheets in a window: each is a panel over the
// game with what the store or the share sheet would show, and a close button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/engine/SceneSearch.h"
#include "platform/render/Renderer.h"
#include "platform/services/SandboxReview.h"
#include "platform/services/SandboxShare.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Services {
namespace {

// An unset variable and one set to an empty string both fall back to the system's temporary
// folder.
std::filesystem::path Folder() {
  const char* folder = std::getenv("VESSIK_SCREENSHOTS");
  return folder && *folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path() / "vessik-screenshots";
}

// The lookup is used without a null check, so call this only while a panel is shown. The tests
// assert IsShown() first, as closing the panel takes its objects out of the scene.
std::string PanelLines() { return FindNamed("SandboxPanelLines")->Get<Widgets::Text>()->text; }

TEST(SandboxSocialPanelsTest, TheInviteButtonsShareSheetIsAPanelThatItsCloseButtonTakesAway) {
  Testing::TestGameOptions options;
  options.windowed = true;
  options.startGame = true;
  Testing::TestGame harness(options);
  if (!harness.HasWindow()) GTEST_SKIP() << "no window: " << harness.WindowError();
  // Installed before any tap, since the panel that the invite button brings up is read back
  // through this very object.
  auto& share = SandboxShare::Install(harness.game());
  ASSERT_TRUE(harness.StepUntil([&] { return harness.game().Scenes().FindByName("mainMenuTavolin") != nullptr; }));
  harness.StepSeconds(1);
  ASSERT_TRUE(harness.Tap("LeaderboardButton"));
  harness.StepSeconds(0.6);  // the strip slides one page
  ASSERT_TRUE(harness.Tap("InviteButton"));
  harness.StepFrames(2);
  ASSERT_TRUE(share.Panel().IsShown());
  EXPECT_EQ(FindNamed(SandboxPanel::RootName)->Get<Widgets::Canvas>()->SortingOrder(), SandboxPanel::SortingOrder);
  // The streamed PanelLines() prints the whole panel text on a mismatch, so a changed subject line
  // can be read from the test's output.
  EXPECT_NE(PanelLines().find("Subject: Play Tavolin with me!"), std::string::npos) << PanelLines();
  EXPECT_NE(PanelLines().find("Link: "), std::string::npos);
  ASSERT_TRUE(Render::Renderer::Of(harness.game()).SaveScreenshot(Folder() / "sandbox-share.png"));

  ASSERT_TRUE(harness.Tap("SandboxPanelClose"));
  harness.StepFrames(2);
  EXPECT_FALSE(share.Panel().IsShown());
  EXPECT_EQ(FindNamed(SandboxPanel::RootName), nullptr);
  // This tap would fail if something of the closed panel still lay over the button. It only has to
  // land, so the sheet it may open again is not examined.
  EXPECT_TRUE(harness.Tap("InviteButton")) << "the menu takes touches again";
}

TEST(SandboxSocialPanelsTest, ALaunchedReviewIsAPanelUntilItsCloseButtonEndsTheFlow) {
  Testing::TestGameOptions options;
  options.windowed = true;
  options.startGame = true;
  Testing::TestGame harness(options);
  if (!harness.HasWindow()) GTEST_SKIP() << "no window: " << harness.WindowError();
  auto& review = SandboxReview::Install(harness.game());
  ASSERT_TRUE(harness.StepUntil([&] { return harness.game().Scenes().FindByName("mainMenuTavolin") != nullptr; }));
  auto request = review.RequestReviewFlow();
  harness.StepFrames(1);
  // The ticket arrives through a frame, not from the request call itself. An assertion rather than
  // an expectation, because the next line dereferences the optional.
  ASSERT_TRUE(request->ticket.has_value());
  auto launch = review.LaunchReviewFlow(*request->ticket);
  // Thirty frames, far more than the panel needs to appear, so that a flow which ended by itself
  // after a moment would be caught by the check on done below.
  harness.StepFrames(30);
  ASSERT_TRUE(review.Panel().IsShown());
  EXPECT_FALSE(launch->done) << "the flow lasts while the panel shows";
  EXPECT_NE(PanelLines().find("Ticket: " + request->ticket->id), std::string::npos) << PanelLines();
  ASSERT_TRUE(Render::Renderer::Of(harness.game()).SaveScreenshot(Folder() / "sandbox-review.png"));

  ASSERT_TRUE(harness.Tap("SandboxPanelClose"));
  harness.StepFrames(2);
  EXPECT_TRUE(launch->done);
  EXPECT_FALSE(review.Panel().IsShown());
}

}  // namespace
}  // namespace Vessik::Engine::Services
