// The device is looked for while frames go on: a scripted opener held back
// by the test stands in for a slow sound system.
#include "platform/audio/MixerDeviceOpening.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/Log.h"
#include "support/TestGame.h"
#include "support/SoundDeviceWait.h"

namespace Vessik::Engine::Audio {
namespace {

class CountingDevice : public AudioDevice {
 public:
  explicit CountingDevice(std::vector<std::string>& calls) : calls(calls) {}
  void Start(VoiceId, const AudioClip& clip, float, float, bool) override { calls.push_back("start " + clip.Name()); }
  void Stop(VoiceId) override { calls.push_back("stop"); }

 private:
  std::vector<std::string>& calls;
};

class MixerDeviceOpeningTest : public ::testing::Test {
 protected:
  // Installs an opening whose opener waits for `answer` and then returns a
  // counting device, or none with `error`.
  MixerDeviceOpening& OpenHeldBack(bool opens) {
    auto held = answer.get_future().share();
    auto opener = [this, held, opens](std::string& error) -> std::unique_ptr<AudioDevice> {
      held.wait();
      if (opens) return std::make_unique<CountingDevice>(calls);
      error = "no such device";
      return nullptr;
    };
    return harness.game().InstallModule(std::make_unique<MixerDeviceOpening>(harness.game(), opener));
  }

  std::vector<std::string> calls;
  Testing::TestGame harness;
  AudioOutput& output = AudioOutput::Current();
  AudioClip& beep = harness.game().Assets().Add<AudioClip>("Beep", {{"length", 0.05}});
  std::promise<void> answer;  // after the game: a test that ends early breaks it, and the opener returns
};

// Hears only what the log says while it is on, as the console does.
class ConsoleLike : public LogSink {
 public:
  void Write(LogLevel, std::string_view message) override { lines.emplace_back(message); }
  std::vector<std::string> lines;
};

TEST_F(MixerDeviceOpeningTest, FramesGoOnWhileTheDeviceIsLookedForAndItsSoundsAreDropped) {
  auto& opening = OpenHeldBack(true);
  harness.StepFrames(10);
  output.Stop(output.Play(beep, 1, 1, false));
  harness.StepFrames(10);
  EXPECT_TRUE(opening.IsPending());
  EXPECT_TRUE(output.Played().empty());  // dropped, not recorded

  answer.set_value();
  ASSERT_TRUE(Testing::StepUntilTakenUp(harness, opening));
  EXPECT_TRUE(calls.empty());  // nothing played before it was there
  output.Play(beep, 1, 1, false);
  EXPECT_EQ(calls, std::vector<std::string>{"start Beep"});
  EXPECT_FALSE(harness.logs().Contains(LogLevel::Warning, "No sound device"));
}

TEST_F(MixerDeviceOpeningTest, WithoutADeviceTheOutputRecordsAgainAndSaysSoOnceAlsoWithTheLogSwitchedOff) {
  auto console = std::make_shared<ConsoleLike>();
  harness.game().Logs().AddSink(console);
  auto& opening = OpenHeldBack(false);
  harness.StepFrames(3);
  Log::SetEnabled(false);  // as the game does once it has started
  answer.set_value();
  ASSERT_TRUE(Testing::StepUntilTakenUp(harness, opening));
  harness.StepFrames(3);
  EXPECT_TRUE(output.IsSilent());
  EXPECT_FALSE(Log::IsEnabled());
  output.Play(beep, 1, 1, false);
  EXPECT_EQ(output.Played().size(), 1u);
  EXPECT_EQ(harness.logs().Count(LogLevel::Warning, "No sound device (no such device)"), 1);
  EXPECT_EQ(console->lines, std::vector<std::string>{"No sound device (no such device); the game plays silent"});
}

}  // namespace
}  // namespace Vessik::Engine::Audio
