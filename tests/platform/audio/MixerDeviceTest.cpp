// The sound device on the system's mixer, opened on the mixer's own drivers
// for tests: one that does not exist (no device) and the silent one that
// plays into nothing.
#include "platform/audio/MixerDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Audio {
namespace {

class MixerDeviceTest : public ::testing::Test {
 protected:
  void UseDriver(const char* driver) { ::setenv("SDL_AUDIODRIVER", driver, 1); }
  void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }

  Testing::TestGame harness;
  AudioOutput& output = AudioOutput::Current();
  AudioClip& beep = harness.game().Assets().Add<AudioClip>("Beep", {{"length", 0.05}});
};

TEST_F(MixerDeviceTest, WithoutADeviceTheOutputStaysSilentAndRecordingWithOneWarning) {
  UseDriver("no-such-driver");
  EXPECT_FALSE(MixerDevice::PlugInto(output));
  EXPECT_TRUE(output.IsSilent());
  output.Play(beep, 1, 1, false);
  EXPECT_EQ(output.Played().size(), 1u);
  EXPECT_EQ(harness.logs().Count(LogLevel::Warning, "No sound device"), 1);
}

TEST_F(MixerDeviceTest, APluggedDevicePlaysAndStopsVoicesOfAnyPitch) {
  UseDriver("dummy");
  if (!MixerDevice::PlugInto(output)) GTEST_SKIP() << "the mixer has no silent driver here";
  EXPECT_FALSE(output.IsSilent());
  for (float pitch : {0.5f, 1.0f, 1.7f}) output.Stop(output.Play(beep, 0.5f, pitch, false));
  VoiceId looping = output.Play(beep, 2.0f, 1, true);
  for (int i = 0; i < 40; ++i) output.Play(beep, 1, 1, false);  // more than the device's channels
  output.Stop(looping);
  EXPECT_TRUE(output.Played().empty());
  EXPECT_FALSE(harness.logs().Contains(LogLevel::Warning, "No sound device"));
}

}  // namespace
}  // namespace Vessik::Engine::Audio
