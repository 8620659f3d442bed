/*
 * Covers the debugging crash and exception triggers and the building of link addresses. The crash
 * has to end the process, while the exception must be caught by the frame loop and leave the game
 * running.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "foundation/analytics/DeepLinkSettings.h"
#include "foundation/analytics/DynamicLinkReceiver.h"
#include "foundation/analytics/ManualCrashReporter.h"
#include "platform/engine/SceneObject.h"
#include "support/TestGame.h"

namespace Vessik::Analytics {
namespace {

using Engine::LogLevel;
using Engine::SceneObject;

TEST(ManualCrashReporterDeathTest, ForceCrashEndsTheProcessAsACrashWithItsLine) {
  // The threadsafe style runs the test program anew for the child process, so the abort doesn't
  // depend on threads of this one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ManualCrashReporter reporter;  // no game runs: the line goes to standard error
  EXPECT_EXIT(reporter.ForceCrash(), ::testing::KilledBySignal(SIGABRT), "This is a test crash, ignore.");
}

// Calls the reporter's exception from its own start, as a debug button would.
struct ExceptionButton : Engine::Component {
  // The exception leaves OnStart in the first frame, so the reporter must be set before any frame
  // is stepped.
  void OnStart() override { reporter->Exception(); }
  void OnFrame() override { ++frames; }
  Engine::ObjectRef<ManualCrashReporter> reporter;
  int frames = 0;
};

TEST(ManualCrashReporterTest, AThrownExceptionIsLoggedByTheFrameAndTheGameGoesOn) {
  Testing::TestGame harness;
  auto& object = SceneObject::Create("Crash");
  auto& button = object.Add<ExceptionButton>();
  button.reporter = &object.Add<ManualCrashReporter>();
  harness.StepFrames(3);
  EXPECT_TRUE(harness.logs().Contains(LogLevel::Error, "Manual test exception"));
  // A failed start doesn't switch the component off: it still gets its frame call in all three
  // frames.
  EXPECT_EQ(button.frames, 3);
}

TEST(DynamicLinkReceiverTest, TheLinksStandOnTheAuthoredHostAndAreEmptyWithoutOne) {
  Testing::TestGame harness;
  auto& links = SceneObject::Create("Links").Add<DynamicLinkReceiver>();
  auto& settings = harness.game().Assets().Add<DeepLinkSettings>(DeepLinkSettings::AssetName);
  links.settings = &settings;
  // Without a host the address is empty, not a link with a missing host.
  EXPECT_EQ(links.Address(DynamicLinkReceiver::OldShredderPath), "");
  settings.host = "links.example.org";
  EXPECT_EQ(links.Address(DynamicLinkReceiver::GrayShredderPath), "https://links.example.org/GrayShredder");
  EXPECT_EQ(DynamicLinkReceiver::NonShredderKey, "non_shredder");
}

}  // namespace
}  // namespace Vessik::Analytics
