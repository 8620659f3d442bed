// The bot plays each edition from a fresh install through the shipped
// scenes, by taps, keys and the phone's own doings, and fails at a stuck
// road, an unexpected error line or a broken invariant, naming its seed and
// step. VESSIK_BOT_LEVELS sets the levels each run wins (40 unless set);
// VESSIK_BOT_SEED replays one seed in every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <ostream>
#include <string>

#include "bot/Run.h"

namespace Vessik::Testing::Bot {
namespace {

struct BotCase {
  const char* edition;
  std::uint64_t seed;
};

void PrintTo(const BotCase& botCase, std::ostream* out) { *out << botCase.edition << ", seed " << botCase.seed; }

int SettingOr(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : static_cast<int>(fallback);
}

class BotTest : public ::testing::TestWithParam<BotCase> {};

TEST_P(BotTest, PlaysItsLevelsWithNoStuckRoadNoUnexpectedErrorAndEveryInvariantKept) {
  RunSettings settings;
  settings.edition = GetParam().edition;
  settings.seed = static_cast<std::uint64_t>(SettingOr("VESSIK_BOT_SEED", static_cast<long>(GetParam().seed)));
  settings.levels = SettingOr("VESSIK_BOT_LEVELS", 40);
  Bot::Run run(settings);
  std::string failure = run.Play();
  std::cout << settings.edition << ", seed " << settings.seed << ": " << run.Figures() << '\n';
  if (!failure.empty()) ADD_FAILURE() << settings.edition << ", " << run.LevelsWon() << " levels won, " << failure;
}

INSTANTIATE_TEST_SUITE_P(Editions, BotTest,
                         ::testing::Values(BotCase{"tavolin", 1}, BotCase{"tavolin", 3}, BotCase{"palomir", 2},
                                           BotCase{"palomir", 4}, BotCase{"quorrel", 5}, BotCase{"quorrel", 6}),
                         [](const auto& info) {
                           return std::string(info.param.edition) + "Seed" + std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace Vessik::Testing::Bot
