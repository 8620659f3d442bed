/*
 * Takes the sandbox review service through its two steps: a request that brings a ticket or an
 * error, then a launch that spends the ticket. Both calls return an object at once whose done flag
 * is set in a later frame, so the tests step a frame before they read a result. The record file,
 * with one JSON object per line, shows what the service did.
 */
#include "platform/services/SandboxReview.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestGame.h"

namespace Vessik::Engine::Services {
namespace {

std::vector<nlohmann::json> Lines(const std::filesystem::path& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  // A missing file gives an empty list, while a line that is not JSON throws and fails the test.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class SandboxReviewTest : public ::testing::Test {
 protected:
  std::vector<nlohmann::json> Recorded() { return Lines(test.dataFolder() / SandboxReview::FileName); }

  Testing::TestGame test;
  SandboxReview& review = SandboxReview::Install(test.game());
};

TEST_F(SandboxReviewTest, ARequestBringsATicketInALaterFrameAndItsLaunchEndsTheNextFrame) {
  auto request = review.RequestReviewFlow();
  EXPECT_FALSE(request->done) << "never inside the call";
  test.StepFrames(1);
  ASSERT_TRUE(request->done);
  ASSERT_TRUE(request->ticket.has_value());
  EXPECT_TRUE(request->error.empty());

  auto launch = review.LaunchReviewFlow(*request->ticket);
  EXPECT_FALSE(launch->done);
  EXPECT_FALSE(review.Panel().IsShown()) << "headless runs draw nothing";
  test.StepFrames(1);
  EXPECT_TRUE(launch->done);

  auto lines = Recorded();
  // The request leaves one line, and the launch leaves two: one for its start and one for its end.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "request");
  EXPECT_EQ(lines[0]["ticket"], request->ticket->id);
  EXPECT_EQ(lines[1]["event"], "launch");
  EXPECT_EQ(lines[2]["event"], "done");
  for (const auto& line : lines) EXPECT_TRUE(line.contains("time"));
}

TEST_F(SandboxReviewTest, AnAuthoredErrorFailsTheRequestWithItsText) {
  // Added after the service was installed, so the answer has to come from the settings as they are
  // when a request is made.
  test.game().Assets().Add<SandboxReviewSettings>(SandboxReviewSettings::AssetName,
                                                  {{"request", "error"}, {"errorText", "no store here"}});
  auto request = review.RequestReviewFlow();
  test.StepFrames(1);
  ASSERT_TRUE(request->done);
  EXPECT_FALSE(request->ticket.has_value());
  EXPECT_EQ(request->error, "no store here");
  auto lines = Recorded();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["error"], "no store here");
}

TEST_F(SandboxReviewTest, ATicketServesOneFlowAndAnUnknownOneEndsAtOnceWithAWarning) {
  auto request = review.RequestReviewFlow();
  test.StepFrames(1);
  auto first = review.LaunchReviewFlow(*request->ticket);
  test.StepFrames(1);
  ASSERT_TRUE(first->done);
  // One ticket was real and is used up, the other was never issued. Both launches must still
  // finish, or a game waiting for done would wait for ever.
  for (const ReviewTicket& spent : {*request->ticket, ReviewTicket{"made-up"}}) {
    auto again = review.LaunchReviewFlow(spent);
    test.StepFrames(1);
    EXPECT_TRUE(again->done) << spent.id;
  }
  EXPECT_EQ(test.logs().Count(LogLevel::Warning, "was not issued or is spent"), 2);
  // Refused launches are listed too: one good and two refused make three.
  EXPECT_EQ(review.Launched().size(), 3u);
}

TEST(SandboxReviewSettingsTest, AnUnknownRequestAnswerIsAnErrorAndKeepsTheTicket) {
  Testing::TestGame test;
  auto& settings = test.game().Assets().Add<SandboxReviewSettings>(SandboxReviewSettings::AssetName, {{"request", "maybe"}});
  EXPECT_FALSE(settings.requestFails);
  EXPECT_EQ(test.logs().Count(LogLevel::Error, "not ticket or error"), 1);
}

}  // namespace
}  // namespace Vessik::Engine::Services
