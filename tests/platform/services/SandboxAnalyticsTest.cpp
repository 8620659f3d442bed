/*
 * Sends events through the current analytics service and checks what reaches the sandbox's file,
 * one JSON object to a line. Each test starts its own TestGame, whose data folder holds the file,
 * and reads it back after the calls, so every event has to be written out by the time its call
 * returns. The cases cover ordinary events, receipts, broken text, a file that cannot be written,
 * and another service taking over.
 */
#include "platform/services/SandboxAnalytics.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/crypto/Digest.h"
#include "platform/services/RecordingAnalytics.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Services {
namespace {

// A line that is not complete JSON makes parse throw and fails the test. A missing file gives an
// empty list, so callers check the size before they index.
std::vector<nlohmann::json> Lines(const std::filesystem::path& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(SandboxAnalyticsTest, AppendsEveryEventAsOneJsonLineInTheDataFolder) {
  Testing::TestGame test;
  auto& analytics = AnalyticsService::Current();
  ASSERT_NE(dynamic_cast<SandboxAnalytics*>(&analytics), nullptr);
  analytics.Initialize();
  analytics.NewDesignEvent("rew_coin");
  analytics.NewDesignEvent("fail_level012:time_is_up", 4.0f);
  analytics.NewProgressionEvent(ProgressionStatus::Complete, "level_007");
  analytics.AdRevenue({"network", "unit-1", "Inter", "level_pass", 0.0125});

  auto lines = Lines(test.dataFolder() / SandboxAnalytics::FileName);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0]["event"], "initialize");
  EXPECT_EQ(lines[1]["name"], "rew_coin");
  // An event sent without a value has no such key, which keeps it apart from one with the value 0.
  EXPECT_FALSE(lines[1].contains("value"));
  EXPECT_EQ(lines[2]["value"], 4.0);
  EXPECT_EQ(lines[3]["status"], "Complete");
  EXPECT_EQ(lines[3]["progression"], "level_007");
  // 0.0125 has no exact binary form, so a revenue narrowed to float on the way would not compare
  // equal.
  EXPECT_EQ(lines[4]["revenue"], 0.0125);
  // An exact match works because the test game's clock does not follow the real time.
  EXPECT_EQ(lines[0]["time"], "2026-03-14T09:30:00");
}

TEST(SandboxAnalyticsTest, KeepsAReceiptOnlyAsItsSha256) {
  Testing::TestGame test;
  const std::string receipt = "{\"Store\":\"sandbox\",\"TransactionID\":\"secret-123\"}";
  AnalyticsService::Current().NewBusinessEvent({"EUR", 4, "gold_500", "gold_500", "gold_500", receipt, "gold_500"});

  std::ifstream in(test.dataFolder() / SandboxAnalytics::FileName);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Searches the raw text, so the transaction ID is caught in whichever field it might turn up.
  EXPECT_EQ(text.find("secret-123"), std::string::npos);
  auto line = nlohmann::json::parse(text);
  EXPECT_EQ(line["receiptSha256"], Digest::ToHex(Digest::Sha256(receipt)));
  EXPECT_EQ(line["currency"], "EUR");
  EXPECT_EQ(line["amount"], 4);
}

TEST(SandboxAnalyticsTest, TextThatIsNotUtf8IsWrittenWithItsBadBytesReplacedAndOneWarning) {
  Testing::TestGame test;
  auto& analytics = AnalyticsService::Current();
  // By default nlohmann's dump throws on invalid UTF-8, so the bad bytes must be dealt with before
  // or during writing.
  EXPECT_NO_THROW(analytics.NewDesignEvent("rew_\xFF\xFE_coin", 2.0f));
  EXPECT_NO_THROW(analytics.NewProgressionEvent(ProgressionStatus::Start, "level_\xC3"));

  auto lines = Lines(test.dataFolder() / SandboxAnalytics::FileName);
  ASSERT_EQ(lines.size(), 2u);
  // FF and FE can never occur in UTF-8, and each becomes its own U+FFFD. The C3 below opens a
  // two-byte character that never ends, and gives one.
  EXPECT_EQ(lines[0]["name"], "rew_\uFFFD\uFFFD_coin");
  EXPECT_EQ(lines[0]["value"], 2.0);
  EXPECT_EQ(lines[1]["progression"], "level_\uFFFD");
  // One warning for each event, not for each byte: the first event has two bad bytes and still
  // counts once.
  EXPECT_EQ(test.logs().Count(LogLevel::Warning, "not valid UTF-8"), 2);
}

TEST(SandboxAnalyticsTest, ANamedPipeInPlaceOfTheFileDropsEventsWithOneWarningAndNeverBlocks) {
  Testing::TestGame test;
  auto file = test.dataFolder() / SandboxAnalytics::FileName;
  // Opening a pipe for writing normally waits for a reader, and there is none here, so an ordinary
  // open would hang the test.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  auto& analytics = AnalyticsService::Current();
  analytics.Initialize();
  analytics.NewDesignEvent("rew_coin");
  // Two events were sent, so the second one is dropped without repeating the warning.
  EXPECT_EQ(test.logs().Count(LogLevel::Warning, "Analytics events are not kept"), 1);
  EXPECT_EQ(test.logs().Count(LogLevel::Warning, SandboxAnalytics::FileName), 1);
}

TEST(SandboxAnalyticsTest, AnInstalledServiceReplacesTheSandbox) {
  Testing::TestGame test;
  auto& recording = RecordingAnalytics::Install(test.game());
  AnalyticsService::Current().NewDesignEvent("click_home", 1.0f);
  ASSERT_EQ(recording.designEvents.size(), 1u);
  EXPECT_EQ(recording.designEvents[0], (RecordingAnalytics::Design{"click_home", 1.0f}));
  // The sandbox must not even create its file when another service takes the events.
  EXPECT_FALSE(std::filesystem::exists(test.dataFolder() / SandboxAnalytics::FileName));
}

}  // namespace
}  // namespace Vessik::Engine::Services
