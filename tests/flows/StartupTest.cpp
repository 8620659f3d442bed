// Every edition starts from its authored assets without a complaint, and a
// relaunch on the same data folder does too.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/UserData.h"
#include "support/TestGame.h"

namespace Vessik::Testing {
namespace {

struct EditionCase {
  const char* edition;
  Enums::GameType gameType;
};

class StartupTest : public ::testing::TestWithParam<EditionCase> {};

// Runs the game for a second, restarts it and runs another second before anything is checked, so
// the user data and the assets inspected are those of the relaunched game.
TEST_P(StartupTest, AuthoredAssetsLoadCleanlyAndNameTheEdition) {
  TestGameOptions options;
  options.edition = GetParam().edition;
  options.startGame = true;
  TestGame harness(options);
  harness.StepSeconds(1);
  harness.Restart();
  harness.StepSeconds(1);

  // Goes through the entries instead of counting them, so each complaint is reported with its own
  // text.
  for (const auto& entry : harness.logs().Entries()) {
    EXPECT_EQ(entry.level, Engine::LogLevel::Info) << entry.message;
  }
  auto* userData = harness.game().Assets().Find<Core::UserData>("UserData");
  ASSERT_NE(userData, nullptr);
  EXPECT_EQ(userData->GameType(), GetParam().gameType);
  // A lower bound only: a run that found almost no assets could have an empty log too, and this
  // keeps it from passing.
  EXPECT_GT(harness.game().Assets().Count(), 20u);
}

TEST(StartupWithoutAnAssetTest, AMissingRequiredAssetIsAnErrorNamingIt) {
  // Works on a copy, so that deleting an asset leaves the authored folder untouched for the other
  // tests.
  auto assets = MakeTempFolder("vessik-assets");
  std::filesystem::copy(VESSIK_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
  // `remove` returns false for a file that is not there. If the asset is ever moved, the test
  // stops here and does not go on with a complete folder.
  ASSERT_TRUE(std::filesystem::remove(assets / "common/economy/Lives.json"));
  TestGameOptions options;
  options.startGame = true;
  options.assetsFolder = assets;
  TestGame harness(options);
  // The report comes first; the scenes that need the asset complain after it.
  ASSERT_GE(harness.logs().Count(Engine::LogLevel::Error), 1);
  const auto& first = *std::find_if(harness.logs().Entries().begin(), harness.logs().Entries().end(),
                                    [](const auto& entry) { return entry.level == Engine::LogLevel::Error; });
  // Looks for a part of the message only, so what follows the file name may change freely.
  EXPECT_NE(first.message.find("Required asset Lives (Vessik::Economy::Resource) is missing (no usable Lives.json"),
            std::string::npos);
  std::filesystem::remove_all(assets);
}

INSTANTIATE_TEST_SUITE_P(Editions, StartupTest,
                         ::testing::Values(EditionCase{"quorrel", Enums::GameType::Quorrel},
                                           EditionCase{"tavolin", Enums::GameType::Tavolin},
                                           EditionCase{"palomir", Enums::GameType::Palomir}),
                         [](const auto& info) { return std::string(info.param.edition); });

}  // namespace
}  // namespace Vessik::Testing
