/*
 * Checks the samples that a clip generates from its description: their number, fades, frequency
 * and level. Clips are added as assets from JSON values, so the same tests also cover how bad
 * fields are replaced by defaults and logged. Frequency is measured by counting sign changes,
 * which needs no spectrum.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/TestGame.h"

namespace Vessik::Engine::Audio {
namespace {

// Zero counts as positive, so a wave that passes through an exact 0 on its way up or down is still
// counted once.
int SignChanges(const std::vector<float>& samples) {
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) changes += (samples[i - 1] < 0) != (samples[i] < 0);
  return changes;
}

class AudioClipTest : public ::testing::Test {
 protected:
  AudioClip& Clip(const nlohmann::json& values) { return game.game().Assets().Add<AudioClip>("Clip", values); }

  Testing::TestGame game;
};

TEST_F(AudioClipTest, FadesInAndOutOverItsLength) {
  auto samples = Clip({{"length", 0.1}, {"attack", 0.01}, {"release", 0.02}}).Samples();
  // 0.1 s at 44100 samples a second is 4410 samples.
  ASSERT_EQ(samples.size(), 4410u);
  EXPECT_FLOAT_EQ(samples.front(), 0);
  EXPECT_LT(std::abs(samples.back()), 1e-3f);
  auto peak = [&](std::size_t from, std::size_t to) {
    float most = 0;
    for (std::size_t i = from; i < to; ++i) most = std::max(most, std::abs(samples[i]));
    return most;
  };
  // The attack of 0.01 s spans 441 samples, so by sample 220 the level has reached about 0.5. The
  // release takes the last 882 samples, which leaves 1000 to 2000 at full level.
  EXPECT_LT(peak(0, 220), 0.51f);        // the first 5 ms: at most half way up
  EXPECT_GT(peak(1000, 2000), 0.99f);    // full level between the fades
  EXPECT_LE(peak(0, samples.size()), 1.0f);
}

TEST_F(AudioClipTest, ToneAndChirpHaveTheirFrequencies) {
  struct Case {
    const char* waveform;
    float start, end;
    int signChanges;  // two per cycle over one second
  } cases[] = {{"sine", 440, 440, 880}, {"square", 440, 440, 880}, {"sine", 200, 2000, 2200}};
  for (const Case& c : cases) {
    auto& clip = Clip({{"waveform", c.waveform}, {"startFrequency", c.start}, {"endFrequency", c.end},
                       {"length", 1}, {"attack", 0}, {"release", 0}});
    auto samples = clip.Samples();
    EXPECT_NEAR(SignChanges(samples), c.signChanges, 2) << c.waveform << " " << c.start << " to " << c.end;
  }
  auto square = Clip({{"waveform", "square"}, {"attack", 0}, {"release", 0}}).Samples();
  // Without fades nothing scales the wave, so the exact comparison with 1 and -1 holds.
  EXPECT_TRUE(std::ranges::all_of(square, [](float s) { return s == 1 || s == -1; }));
}

TEST_F(AudioClipTest, ALengthPastTheLongestClipIsAnErrorAndKeepsTheDefault) {
  auto& tooLong = Clip({{"length", 100'000}});
  EXPECT_FLOAT_EQ(tooLong.length, AudioClip().length);
  EXPECT_TRUE(game.logs().Contains(LogLevel::Error, "Asset Clip (made in code): field 'length' is 100000 s, longer than "
                                                    "the longest clip of 300 s; it keeps its default"));
  // The limit itself is allowed, and the error count below stays at 1 because this clip logs
  // nothing.
  EXPECT_FLOAT_EQ(Clip({{"length", AudioClip::MaxLength}}).length, AudioClip::MaxLength);
  EXPECT_EQ(game.logs().Count(LogLevel::Error), 1);
}

TEST_F(AudioClipTest, BadDescriptionsMakeNoSamplesOrAreLogged) {
  EXPECT_TRUE(Clip({{"length", 0}}).Samples().empty());
  EXPECT_TRUE(Clip({{"length", -1}}).Samples().empty());
  EXPECT_EQ(Clip({{"waveform", "saw"}}).waveform, Waveform::Sine);
  EXPECT_TRUE(game.logs().Contains(LogLevel::Error, "unknown waveform 'saw'"));
}

}  // namespace
}  // namespace Vessik::Engine::Audio
