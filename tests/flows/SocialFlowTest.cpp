// The social roads of the shipped scenes, by taps: the rate-us popup's rate
// button starts the store's review (no launch when the request fails, the
// ticket dropped once the flow ends) while the win goes on, and the main
// menu's invite button opens the share sheet with the edition's texts and
// the link to the game's store page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InLevelFixture.h"
#include "economy/RemoteGameData.h"
#include "platform/services/AppInfo.h"
#include "platform/services/SandboxReview.h"
#include "platform/services/ShareService.h"
#include "social/InAppReviewManager.h"
#include "social/RateUs.h"
#include "social/SocialShareSettings.h"

namespace Vessik::Testing {
namespace {

// A share sheet that notes, as each share arrives, what had happened before it.
class ShareProbe : public Engine::Services::ShareService {
 public:
  struct Seen {
    Engine::Services::ShareContent content;
    std::vector<Engine::Services::RecordingAnalytics::Design> eventsBefore;
    int shareStartLinesBefore;
  };
  ShareProbe(Engine::Services::RecordingAnalytics& analytics, Engine::CaptureSink& logs) : analytics(analytics), logs(logs) {}
  void Share(const Engine::Services::ShareContent& content) override {
    seen.push_back({content, analytics.designEvents, logs.Count(Engine::LogLevel::Info, "Share Start")});
  }

  Engine::Services::RecordingAnalytics& analytics;
  Engine::CaptureSink& logs;
  std::vector<Seen> seen;
};

class SocialFlowTest : public InLevelFixture {};

struct ReviewCase {
  const char* name;
  bool requestFails;
};

class RateUsReviewFlowTest : public SocialFlowTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(RateUsReviewFlowTest, RatingStartsTheStoreReviewAndTheWinGoesOn) {
  Start(5);
  auto& review = Engine::Services::SandboxReview::Install(game());
  Asset<Engine::Services::SandboxReviewSettings>(Engine::Services::SandboxReviewSettings::AssetName).requestFails =
      GetParam().requestFails;
  Asset<Ads::RemoteGameData>("RemoteGameData").SetRateUsLevelInterval(1);
  auto& rated = Asset<InAppReview::RateUs>("RateUs");
  Play();
  ClearTheBoard();
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("RateUsPopup"); }, 900));
  auto* manager = PopupOf("RateUsPopup")->Owner().Get<InAppReview::InAppReviewManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(review.RequestCount(), 0);

  ASSERT_TRUE(harness->TapWhenShown("RateUsPopupContinue"));
  EXPECT_TRUE(rated.IsAlreadyRateUs());
  EXPECT_EQ(review.RequestCount(), 1) << "asked at the tap";
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Info, "Test RequestInAppReview"), 1);
  if (GetParam().requestFails) {
    harness->StepFrames(3);
    EXPECT_TRUE(review.Launched().empty()) << "no launch after a failed request";
    EXPECT_FALSE(manager->HasReviewTicket());
  } else {
    ASSERT_TRUE(harness->StepUntil([&] { return !review.Launched().empty(); }, 10));
    EXPECT_TRUE(manager->HasReviewTicket()) << "kept while the flow runs";
    harness->StepFrames(3);
    EXPECT_EQ(review.Launched().size(), 1u);
    EXPECT_FALSE(manager->HasReviewTicket()) << "dropped once the flow has ended";
  }
  // The popup went away and the win goes on to the claim popup.
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup") && !IsOpen("RateUsPopup"); }, 120));
  ASSERT_TRUE(harness->TapWhenShown("ClaimStarPopupClaim"));
  EXPECT_EQ(review.RequestCount(), 1);
  harness->Restart();
  game().LoadAssets();
  EXPECT_TRUE(Asset<InAppReview::RateUs>("RateUs").IsAlreadyRateUs()) << "stored";
}

INSTANTIATE_TEST_SUITE_P(Requests, RateUsReviewFlowTest,
                         ::testing::Values(ReviewCase{"ticket", false}, ReviewCase{"error", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialFlowTest, TheInviteButtonSendsItsEventLogsAndSharesTheEditionsTextsWithTheStoreLink) {
  Start(3);
  auto& sheet = static_cast<ShareProbe&>(game().InstallModule<Engine::Services::ShareService>(
      std::make_unique<ShareProbe>(*analytics, harness->logs())));
  const auto& authored = Asset<Social::SocialShareSettings>(Social::SocialShareSettings::AssetName);
  ASSERT_TRUE(harness->Tap("LeaderboardButton"));
  harness->StepSeconds(0.6);  // the strip slides one page
  EXPECT_EQ(TextOf("InviteButtonPrize"), "<sprite=1> +" + std::to_string(authored.prizeAmount));
  analytics->Clear();

  ASSERT_TRUE(harness->Tap("InviteButton"));
  ASSERT_EQ(sheet.seen.size(), 1u);
  const ShareProbe::Seen first = sheet.seen[0];
  EXPECT_EQ(first.eventsBefore, (std::vector<Engine::Services::RecordingAnalytics::Design>{{"click_invite_friends_button", 1.0f}}));
  EXPECT_EQ(first.shareStartLinesBefore, 1);
  EXPECT_EQ(first.content.subject, "Play Tavolin with me!");
  EXPECT_EQ(first.content.text, "Match three toys and beat the clock with me in Tavolin:");
  EXPECT_EQ(first.content.link, authored.storeAddress + "/store/apps/details?id=org.vessik.tavolin");

  // Each press shares again; the menu's road goes on.
  harness->StepSeconds(0.5);
  ASSERT_TRUE(harness->Tap("InviteButton"));
  ASSERT_EQ(sheet.seen.size(), 2u);
  EXPECT_EQ(sheet.seen[1].content, first.content);
  ASSERT_TRUE(harness->Tap("HomeButton"));
  harness->StepSeconds(0.6);
  EXPECT_TRUE(harness->Tap("PlayButton"));
  harness->StepSeconds(0.5);
  EXPECT_TRUE(IsOpen("PowerUpChoicePopupPreGame"));
}

}  // namespace
}  // namespace Vessik::Testing
