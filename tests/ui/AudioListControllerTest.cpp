// The music playlist: it plays only in Palomir, starts the next clip in the
// frame after one ends, follows the music switch at once, and without clips
// says so, naming its object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "foundation/UserData.h"
#include "ui/AudioListController.h"

namespace Vessik::UI {
namespace {

// Registers settings, user data and two short clips, wires them into a playlist object, then steps
// the game by hand and judges the music by two signals: whether the audio source is playing, and
// how many clip starts the audio output has logged. The log is shared by all playlists of a game
// and only grows until cleared, so a test reads either a fresh log or the change in its count.
class AudioListControllerTest : public PopupFixture {
 protected:
  AudioListControllerTest() {
    settings = &AddSettings();
    userData = &game.game().Assets().Add<Core::UserData>("UserData");
    for (const char* name : {"TuneA", "TuneB"}) {
      auto& clip = Clip(name);
      clip.length = 0.1f;
      clips.push_back(&clip);
    }
  }
  AudioListController& Make(Enums::GameType edition, bool withClips = true) {
    userData->SetGameType(edition);
    // Keeps the new object from waking until the function returns, so the playlist wakes with its
    // edition, settings and clips already in place.
    Engine::World::WakeHold hold(game.game().Objects());
    auto& object = SceneObject::Create("Playlist");
    auto& source = object.Add<Engine::Audio::AudioSource>();
    source.playWhenEnabled = false;
    auto& playlist = object.Add<AudioListController>();
    playlist.settings = settings;
    playlist.userData = userData;
    if (withClips) {
      for (auto* clip : clips) playlist._audioClips.emplace_back(clip);
    }
    return playlist;
  }
  static int MusicStarts() {
    int count = 0;
    // Either tune counts, so the tests do not depend on which clip the playlist picks first; other
    // sounds are left out.
    for (const auto& name : Played()) count += name == "TuneA" || name == "TuneB" ? 1 : 0;
    return count;
  }
  bool Playing(AudioListController& playlist) { return playlist.Owner().Get<Engine::Audio::AudioSource>()->IsPlaying(); }

  Core::Settings* settings = nullptr;
  Core::UserData* userData = nullptr;
  std::vector<Engine::Audio::AudioClip*> clips;
};

TEST_F(AudioListControllerTest, OnlyPalomirPlaysMusic) {
  for (auto edition : {Enums::GameType::Quorrel, Enums::GameType::Tavolin, Enums::GameType::Palomir}) {
    SCOPED_TRACE(static_cast<int>(edition));
    // Gives each edition its own count, whatever order the editions run in.
    Engine::Audio::AudioOutput::Current().ClearPlayed();
    auto& playlist = Make(edition);
    game.StepFrames(2);
    EXPECT_EQ(playlist.Owner().IsActive(), edition == Enums::GameType::Palomir);
    EXPECT_EQ(MusicStarts(), edition == Enums::GameType::Palomir ? 1 : 0);
    // Ends this round's playlist so that it cannot add starts to the next one.
    Engine::Destroy(playlist.Owner());
    game.StepFrames(1);
  }
}

TEST_F(AudioListControllerTest, TheNextClipStartsInTheFrameAfterOneEnds) {
  auto& playlist = Make(Enums::GameType::Palomir);
  // Each clip lasts 0.1 s, six frames of 1/60 s: the next starts in the
  // first frame that finds the last one ended, never while it plays.
  std::vector<int> startFrames;
  for (int frame = 1; frame <= 20; ++frame) {
    int before = MusicStarts();
    game.StepFrames(1);
    if (MusicStarts() > before) startFrames.push_back(frame);
    // Holds in the changeover frames too: the source is never found silent after a step.
    EXPECT_TRUE(Playing(playlist)) << frame;
  }
  // 0.1 s at 60 frames a second is six frames, so starts fall at 1, 1 + 6 = 7, 13 and 19; a fifth
  // would come at 25, past the loop.
  EXPECT_EQ(startFrames, (std::vector<int>{1, 7, 13, 19}));
}

TEST_F(AudioListControllerTest, TheMusicSwitchStopsItAtOnceAndStartsItAgain) {
  auto& playlist = Make(Enums::GameType::Palomir);
  game.StepFrames(1);
  ASSERT_TRUE(Playing(playlist));
  settings->ToggleMusic();
  EXPECT_FALSE(Playing(playlist)) << "stopped at once";
  // Five clip lengths: a playlist still moving on while switched off would have logged more starts
  // by now.
  game.StepSeconds(0.5);
  EXPECT_EQ(MusicStarts(), 1) << "silent while the music is off";
  // No frame is stepped before the checks, so the start has to happen within this call.
  settings->ToggleMusic();
  EXPECT_TRUE(Playing(playlist)) << "started at once";
  EXPECT_EQ(MusicStarts(), 2);
}

TEST_F(AudioListControllerTest, NoClipsIsAWarningNamingTheObjectAndSilence) {
  auto& playlist = Make(Enums::GameType::Palomir, false);
  game.StepFrames(3);
  // Off and on again gives the playlist a second occasion to start; the count of 1 below shows
  // that the warning is not repeated.
  settings->ToggleMusic();
  settings->ToggleMusic();
  EXPECT_FALSE(Playing(playlist));
  EXPECT_EQ(game.logs().Count(Engine::LogLevel::Warning, "AudioListController on Playlist: no music clips"), 1);
}

}  // namespace
}  // namespace Vessik::UI
