/*
 * Pins the number lists behind the three vibration kinds and checks that the sandbox service,
 * found through VibrationService::Current() in a test game, counts its initialization and keeps
 * the played kinds in order.
 */
#include "platform/services/SandboxVibration.h"

#include <gtest/gtest.h>

#include "support/TestGame.h"

namespace Vessik::Engine::Services {
namespace {

TEST(VibrationTest, PatternsAreThePopPeekAndRefusal) {
  EXPECT_EQ(PatternOf(Vibration::Pop), (std::vector<int>{0, 50}));
  EXPECT_EQ(PatternOf(Vibration::Peek), (std::vector<int>{0, 100}));
  EXPECT_EQ(PatternOf(Vibration::Nope), (std::vector<int>{0, 50, 50, 50}));
}

TEST(VibrationTest, TheSandboxIsTheDefaultAndRecordsInOrder) {
  Testing::TestGame harness;
  auto& service = VibrationService::Current();
  // Calls go through the general interface; the cast only opens the recorded fields.
  auto* sandbox = dynamic_cast<SandboxVibration*>(&service);
  ASSERT_NE(sandbox, nullptr);
  service.Initialize();
  service.Vibrate(Vibration::Peek);
  service.Vibrate(Vibration::Pop);
  EXPECT_EQ(sandbox->initializeCount, 1);
  EXPECT_EQ(sandbox->played, (std::vector<Vibration>{Vibration::Peek, Vibration::Pop}));
}

}  // namespace
}  // namespace Vessik::Engine::Services
