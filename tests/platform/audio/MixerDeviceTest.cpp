// The sound device on the system's mixer, opened on the mixer's own drivers
// for tests: one that does not exist (no device) and the silent one that
// plays into nothing. Each is looked for off the main thread and taken up
// at a frame.
#include "platform/audio/MixerDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/MixerDeviceOpening.h"
#include "support/TestGame.h"
#include "support/SoundDeviceWait.h"

namespace Vessik::Engine::Audio {
namespace {

class MixerDeviceTest : public ::testing::Test {
 protected:
  void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }
  // Looks for a device of `driver` and steps frames until the outcome is taken up.
  void OpenOn(const char* driver) {
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    MixerDeviceOpening::Start(harness.game());
    auto& opening = *harness.game().FindModule<MixerDeviceOpening>();
    ASSERT_TRUE(Testing::StepUntilTakenUp(harness, opening));
  }

  Testing::TestGame harness;
  AudioOutput& output = AudioOutput::Current();
  AudioClip& beep = harness.game().Assets().Add<AudioClip>("Beep", {{"length", 0.05}});
};

TEST_F(MixerDeviceTest, WithoutADeviceTheOutputStaysSilentAndRecordingWithOneWarning) {
  OpenOn("no-such-driver");
  EXPECT_TRUE(output.IsSilent());
  output.Play(beep, 1, 1, false);
  EXPECT_EQ(output.Played().size(), 1u);
  EXPECT_EQ(harness.logs().Count(LogLevel::Warning, "No sound device"), 1);
}

TEST_F(MixerDeviceTest, APluggedDevicePlaysAndStopsVoicesOfAnyPitch) {
  OpenOn("dummy");
  if (output.IsSilent()) GTEST_SKIP() << "the mixer has no silent driver here";
  for (float pitch : {0.5f, 1.0f, 1.7f}) output.Stop(output.Play(beep, 0.5f, pitch, false));
  VoiceId looping = output.Play(beep, 2.0f, 1, true);
  for (int i = 0; i < 40; ++i) output.Play(beep, 1, 1, false);  // more than the device's channels
  output.Stop(looping);
  EXPECT_TRUE(output.Played().empty());
  EXPECT_FALSE(harness.logs().Contains(LogLevel::Warning, "No sound device"));
}

}  // namespace
}  // namespace Vessik::Engine::Audio
