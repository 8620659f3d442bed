/*
 * Checks that the sandbox share service, which is the default one, appends a JSON line to its file
 * for each share and also keeps the share in memory, even when the file can not be written.
 */
#include "platform/services/SandboxShare.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TestGame.h"

namespace Vessik::Engine::Services {
namespace {

TEST(SandboxShareTest, EveryShareIsOneJsonLineInTheDataFolderAndHeadlessRunsDrawNothing) {
  Testing::TestGame test;
  auto& share = ShareService::Current();
  auto* sandbox = dynamic_cast<SandboxShare*>(&share);
  ASSERT_NE(sandbox, nullptr) << "the sandbox is the default";
  share.Share({"Play with me", "Match toys with me:", "https://apps.example/store?id=a"});
  // The byte 0xff occurs in no valid UTF-8 text, and the JSON library refuses to write such a
  // string by default.
  share.Share({"", "bad \xff byte", ""});

  std::ifstream in(test.dataFolder() / SandboxShare::FileName);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "share");
  EXPECT_EQ(lines[0]["subject"], "Play with me");
  EXPECT_EQ(lines[0]["text"], "Match toys with me:");
  EXPECT_EQ(lines[0]["link"], "https://apps.example/store?id=a");
  EXPECT_TRUE(lines[0].contains("time"));
  // EF BF BD is the UTF-8 form of U+FFFD, the replacement character.
  EXPECT_EQ(lines[1]["text"], "bad \xEF\xBF\xBD byte") << "a bad byte is replaced, the share still written";
  EXPECT_EQ(test.logs().Count(LogLevel::Warning, "not valid UTF-8"), 1);
  EXPECT_EQ(sandbox->Shared().size(), 2u);
  EXPECT_FALSE(sandbox->Panel().IsShown());
}

TEST(SandboxShareTest, ANamedPipeInPlaceOfTheFileIsAnErrorNamingItAndTheShareStillGoesOn) {
  Testing::TestGame test;
  // The pipe has to be there before the first share. Opening it for writing would normally wait
  // for a reader that never comes.
  ASSERT_EQ(::mkfifo((test.dataFolder() / SandboxShare::FileName).c_str(), 0600), 0);
  auto& share = ShareService::Current();
  share.Share({"Play with me", "Match toys with me:", "https://apps.example/store?id=a"});
  EXPECT_EQ(test.logs().Count(LogLevel::Error, SandboxShare::FileName), 1);
  EXPECT_EQ(dynamic_cast<SandboxShare&>(share).Shared().size(), 1u);
}

}  // namespace
}  // namespace Vessik::Engine::Services
