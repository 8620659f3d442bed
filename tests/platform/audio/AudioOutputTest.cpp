/*
 * Checks the sound output with and without a device. With none it records the sounds started; once
 * a device is plugged in, starts and stops go there and the record stays empty. The scripted
 * device writes each call as text, so voice numbers, volume, pitch and looping are compared as one
 * list.
 */
#include "platform/audio/AudioOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Audio {
namespace {

class ScriptedDevice : public AudioDevice {
 public:
  explicit ScriptedDevice(std::vector<std::string>& calls) : calls(calls) {}
  void Start(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop) override {
    calls.push_back(fmt::format("start {} {} {} {} {}", voice, clip.Name(), volume, pitch, loop ? "loop" : "once"));
  }
  void Stop(VoiceId voice) override { calls.push_back(fmt::format("stop {}", voice)); }

 private:
  // Refers to the test's own vector, because the device is handed over to the output and the test
  // keeps no pointer to it.
  std::vector<std::string>& calls;
};

TEST(AudioOutputTest, IsSilentUntilADeviceIsPluggedInWhichThenGetsEveryVoice) {
  Testing::TestGame game;
  auto& output = AudioOutput::Current();
  EXPECT_TRUE(output.IsSilent());
  std::vector<std::string> calls;
  output.PlugIn(std::make_unique<ScriptedDevice>(calls));
  EXPECT_FALSE(output.IsSilent());

  auto& hum = game.game().Assets().Add<AudioClip>("Hum", {{"length", 0.5}});
  auto& source = SceneObject::Create("Speaker").Add<AudioSource>();
  source.pitch = 1.5f;
  source.PlayOnce(hum, 0.5f);
  game.StepSeconds(0.5);
  source.clip = &hum;
  source.loop = true;
  source.Play();
  // Playing again on the same source first stops voice 2, then starts voice 3, so its looping clip
  // doesn't overlap itself.
  source.Play();
  source.Stop();
  EXPECT_EQ(calls, (std::vector<std::string>{"start 1 Hum 0.5 1.5 once", "start 2 Hum 1 1.5 loop", "stop 2",
                                             "start 3 Hum 1 1.5 loop", "stop 3"}));
  EXPECT_TRUE(output.Played().empty());
}

TEST(AudioOutputTest, ASilentOutputKeepsOnlyTheNewestSoundsStarted) {
  Testing::TestGame game;
  auto& output = AudioOutput::Current();
  auto& pop = game.game().Assets().Add<AudioClip>("Pop", {{"length", 0.1}});
  auto& ding = game.game().Assets().Add<AudioClip>("Ding", {{"length", 0.1}});
  // Overfills the record threefold, so old entries must be dropped from the front while the final
  // Ding stays at the back.
  for (std::size_t i = 0; i < 3 * AudioOutput::RecordLimit; ++i) output.Play(pop, 1, 1, false);
  output.Play(ding, 0.5f, 2, false);
  ASSERT_EQ(output.Played().size(), AudioOutput::RecordLimit);
  EXPECT_EQ(output.Played().front(), (AudioOutput::PlayedSound{"Pop", 1, 1}));
  EXPECT_EQ(output.Played().back(), (AudioOutput::PlayedSound{"Ding", 0.5f, 2}));
}

}  // namespace
}  // namespace Vessik::Engine::Audio
