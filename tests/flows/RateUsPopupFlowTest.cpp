// The rate-us popup on the eighth level (the authored interval), by taps:
// it asks whether the player likes the edition by name; rating stores the
// flag before the store's review is asked for, closing does not; either
// answer closes it and the next level starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "InLevelFixture.h"
#include "platform/services/ReviewService.h"
#include "social/RateUs.h"

namespace Vessik::Testing {
namespace {

// A store review that notes whether the player was already marked as having rated when it was asked.
class ReviewProbe : public Engine::Services::ReviewService {
 public:
  explicit ReviewProbe(InAppReview::RateUs& rated) : rated(rated) {}
  std::shared_ptr<const Engine::Services::ReviewRequest> RequestReviewFlow() override {
    ++requests;
    ratedWhenAsked = rated.IsAlreadyRateUs();
    auto request = std::make_shared<Engine::Services::ReviewRequest>();
    request->done = true;
    request->error = "the probe has no store";
    return request;
  }
  std::shared_ptr<const Engine::Services::ReviewLaunch> LaunchReviewFlow(const Engine::Services::ReviewTicket&) override {
    return std::make_shared<Engine::Services::ReviewLaunch>(Engine::Services::ReviewLaunch{true});
  }

  InAppReview::RateUs& rated;
  int requests = 0;
  bool ratedWhenAsked = false;
};

struct Answer {
  const char* button;
  bool rates;
};

class RateUsPopupFlowTest : public InLevelFixture, public ::testing::WithParamInterface<Answer> {};

TEST_P(RateUsPopupFlowTest, OnTheEighthLevelTheAnswerClosesItAndTheNextLevelStarts) {
  Start(8);
  auto& rated = Asset<InAppReview::RateUs>("RateUs");
  auto& review = static_cast<ReviewProbe&>(
      game().InstallModule<Engine::Services::ReviewService>(std::make_unique<ReviewProbe>(rated)));
  Play();
  ClearTheBoard();
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("RateUsPopup"); }, 900));
  EXPECT_EQ(TextOf("RateUsPopupText"), "Do you like\n<color=#FFAA23>Tavolin</color> ?");
  ASSERT_TRUE(harness->TapWhenShown(GetParam().button));
  EXPECT_EQ(review.requests, GetParam().rates ? 1 : 0);
  EXPECT_EQ(review.ratedWhenAsked, GetParam().rates) << "the flag is stored before the review is asked for";
  EXPECT_EQ(rated.IsAlreadyRateUs(), GetParam().rates);

  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("ClaimStarPopup") && !IsOpen("RateUsPopup"); }, 120));
  ASSERT_TRUE(harness->TapWhenShown("ClaimStarPopupClaim"));
  ASSERT_TRUE(harness->StepUntil([&] { return IsOpen("UnlockedToysPopup") || IsOpen("PowerUpChoicePopupInGame"); }, 120));
  if (IsOpen("UnlockedToysPopup")) {
    ASSERT_TRUE(harness->TapWhenShown("UnlockedToysPopupContinue"));
  }
  ASSERT_TRUE(harness->TapWhenShown("PowerUpChoicePopupInGamePlay"));
  WaitForToys();
  EXPECT_EQ(Asset<Levels::LevelProgress>("LevelProgress").CurrentLevel(), 9);
  EXPECT_FALSE(IsPaused());
  harness->Restart();
  game().LoadAssets();
  EXPECT_EQ(Asset<InAppReview::RateUs>("RateUs").IsAlreadyRateUs(), GetParam().rates) << "stored";
}

INSTANTIATE_TEST_SUITE_P(Answers, RateUsPopupFlowTest,
                         ::testing::Values(Answer{"RateUsPopupContinue", true}, Answer{"RateUsPopupClose", false}),
                         [](const auto& info) { return std::string(info.param.rates ? "Rated" : "Closed"); });

}  // namespace
}  // namespace Vessik::Testing
