/*
 * Checks when an AudioSource starts, restarts and ends its sounds, by reading the output's record
 * of started sounds and asking the source whether it is playing. Frames are stepped by hand, and
 * several tests set the time scale to 0 to show that lengths and delays follow real time. The
 * record gains one entry for each start, however long the sound goes on.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioOutput.h"
#include "platform/engine/SceneObject.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Audio {
namespace {

using Played = std::vector<AudioOutput::PlayedSound>;

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioClip& Clip(const std::string& name, float length) {
    return game.game().Assets().Add<AudioClip>(name, {{"length", length}});
  }
  AudioSource& Source() {
    auto& source = object.Add<AudioSource>();
    // Turned off before a clip is assigned, so that only the calls a test makes appear in the
    // record.
    source.playWhenEnabled = false;
    return source;
  }
  const Played& played() { return AudioOutput::Current().Played(); }

  Testing::TestGame game;
  SceneObject& object = SceneObject::Create("Speaker");
  AudioClip& pop = Clip("Pop", 0.2f);
};

TEST_F(AudioSourceTest, OneShotIsRecordedAndEndsAfterItsLengthOverPitchOnRealTime) {
  for (float timeScale : {1.0f, 0.0f}) {
    Time::SetScale(timeScale);
    AudioOutput::Current().ClearPlayed();
    auto& source = Source();
    source.volume = 0.5f;
    source.pitch = 2;
    source.PlayOnce(pop, 0.5f);
    // The source's volume and the shot's volume multiply: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(played(), (Played{{"Pop", 0.25f, 2}}));
    game.StepFrames(5);  // 1/60 s each: 0.2 s at pitch 2 lasts six
    EXPECT_TRUE(source.IsPlaying()) << "time scale " << timeScale;
    game.StepFrames(1);
    EXPECT_FALSE(source.IsPlaying()) << "time scale " << timeScale;
  }
}

TEST_F(AudioSourceTest, APitchOfZeroStillEnds) {
  auto& source = Source();
  source.pitch = 0;
  source.PlayOnce(pop);
  // The length is divided by the pitch, so a pitch of 0 is raised to the minimum to keep the
  // duration finite.
  EXPECT_EQ(played().back().pitch, AudioSource::MinimumPitch);
  game.StepSeconds(0.2 / AudioSource::MinimumPitch + 0.1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsItsClipAndLoopsUntilStopped) {
  auto& source = Source();
  source.clip = &pop;
  source.Play();
  game.StepSeconds(0.1);
  source.Play();
  game.StepSeconds(0.15);
  EXPECT_TRUE(source.IsPlaying());  // restarted, so 0.05 s left
  source.loop = true;
  source.Play();
  source.PlayOnce(Clip("Ding", 0.5f));
  // Ding ends after 0.5 s, so only the loop can still be playing after 10 s. Its 50 or so passes
  // add no entries to the record.
  game.StepSeconds(10);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(played(), (Played{{"Pop", 1, 1}, {"Pop", 1, 1}, {"Pop", 1, 1}, {"Ding", 1, 1}}));
}

TEST_F(AudioSourceTest, PlaysOnEnableAndDisablingStopsEverySound) {
  auto& source = Source();
  source.clip = &pop;
  source.loop = true;
  source.playWhenEnabled = true;
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  source.PlayOnce(pop);
  // Disabling must end the loop and the one-shot together, not just the source's own clip.
  source.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(played().size(), 2u);
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothing) {
  auto& source = Source();
  source.clip = &pop;
  source.SetEnabled(false);
  source.Play();
  source.PlayOnce(pop);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(played().empty());
  EXPECT_EQ(game.logs().Count(LogLevel::Warning, "Can not play a disabled audio source Speaker"), 2);
}

TEST_F(AudioSourceTest, PlayAfterWaitsRealTimeAndAStopDropsIt) {
  Time::SetScale(0);
  auto& source = Source();
  source.clip = &pop;
  source.PlayAfter(0.5f);
  game.StepSeconds(0.45);
  EXPECT_TRUE(played().empty());
  game.StepSeconds(0.1);
  EXPECT_EQ(played(), (Played{{"Pop", 1, 1}}));
  source.PlayAfter(0.5f);
  source.PlayAfter(0.5f);  // the second replaces the first
  game.StepSeconds(1);
  // The total rises from 1 to 2, not 3, so the replaced request never plays.
  EXPECT_EQ(played().size(), 2u);
  source.PlayAfter(0.5f);
  source.SetEnabled(false);
  // Enabling again does not bring the dropped request back, and with playWhenEnabled off it starts
  // nothing itself.
  source.SetEnabled(true);
  game.StepSeconds(1);
  EXPECT_EQ(played().size(), 2u);
}

TEST_F(AudioSourceTest, ACopyStartsSilent) {
  auto& source = Source();
  source.clip = &pop;
  source.loop = true;
  source.Play();
  // The copy shares the clip and keeps the settings, but the playing voice stays with the
  // original.
  auto copy = Instantiate(source);
  EXPECT_FALSE(copy->IsPlaying());
  EXPECT_EQ(copy->clip, &pop);
  EXPECT_TRUE(copy->loop);
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace Vessik::Engine::Audio
