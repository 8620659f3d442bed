// The player's own screens in the shipped scenes, by taps: the pause popup's
// switches and the menu's settings popup showing one set of switches, the
// version, and the avatar and name popup with the profile widget, whose
// choice outlives a menu reload and a restart.
#include <gtest/gtest.h>

#include <string>

#include "InLevelFixture.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/SceneSearch.h"
#include "foundation/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "social/PlayerProfile.h"
#include "ui/PlayerAvatarAmountTextController.h"

namespace Vessik::Testing {
namespace {

// Taps through the pause, settings and avatar popups and checks that a change reaches three
// places: the shared asset, other widgets showing the same value, hidden ones included, and
// storage. The tests read the asset and the sprite or text on screen after each tap, then restart
// or kill the game and look again. Assets and widgets belong to the running game, so they have to
// be looked up anew after a relaunch. The last test stands apart from the fixture and starts one
// game per edition to follow the music.
class SettingsFlowTest : public InLevelFixture {
 protected:
  std::string SpriteOf(const std::string& name) {
    auto* image = Named(name).Get<Engine::Widgets::Image>();
    // A missing image or sprite becomes a readable text, so the comparison fails with a message
    // instead of crashing.
    return image && image->sprite ? image->sprite->name : "<none>";
  }
  // The world board's player card shows this avatar, hidden or not.
  std::string PlayerCardSprite() {
    std::string sprite = "<none>";
    // Returning true goes on to the next object and false ends the search, so the first card found
    // decides, even when it has no sprite.
    Engine::VisitObjects(true, [&](Engine::SceneObject& object) {
      if (object.Name() != "WorldBoardPlayerCardAvatar") return true;
      auto* image = object.Get<Engine::Widgets::Image>();
      if (image && image->sprite) sprite = image->sprite->name;
      return false;
    });
    return sprite;
  }
  PlayerData::PlayerProfile& Profile() { return Asset<PlayerData::PlayerProfile>("PlayerProfile"); }
  void BackAtTheMenu() {
    // Also used after a relaunch, when no scene is up yet, so it waits for the menu scene to be
    // found before anything is tapped.
    Scenes::StartGame(game());
    ASSERT_TRUE(harness->StepUntil([&] { return game().Scenes().FindByName("mainMenuTavolin") != nullptr; }, 600));
    harness->StepFrames(2);
  }
};

TEST_F(SettingsFlowTest, APausePopupToggleShowsInTheMenusSettingsPopupAndTheSettingsPopupsToggleInThePausePopup) {
  Start(5);
  auto& settings = Asset<Core::Settings>("Settings");
  ASSERT_TRUE(settings.IsMusicOn());
  Play();
  ASSERT_TRUE(harness->Tap("PauseButton"));
  ASSERT_TRUE(Opened("PausePopup"));
  EXPECT_EQ(SpriteOf("PausePopupMusic"), "booster_toggle_on");
  ASSERT_TRUE(harness->Tap("PausePopupMusic"));
  EXPECT_FALSE(settings.IsMusicOn());
  EXPECT_EQ(SpriteOf("PausePopupMusic"), "booster_toggle_off");
  EXPECT_EQ(SpriteOf("SettingsPopupMusic"), "booster_toggle_off") << "the settings popup follows while hidden";
  // Only the tapped switch may change; the sound switch keeps its state.
  EXPECT_EQ(SpriteOf("PausePopupSound"), "booster_toggle_on");
  ASSERT_TRUE(harness->Tap("PausePopupHome"));
  ASSERT_TRUE(harness->StepUntil([&] { return game().Scenes().FindByName("mainMenuTavolin") != nullptr; }, 600));
  harness->StepSeconds(0.5);

  ASSERT_TRUE(harness->Tap("SettingsButton"));
  ASSERT_TRUE(Opened("SettingsPopup"));
  EXPECT_FALSE(Interactable("SettingsButton")) << "locked while the popup is open";
  EXPECT_EQ(TextOf("SettingsPopupVersion"), "v1.4.2");
  EXPECT_EQ(SpriteOf("SettingsPopupMusic"), "booster_toggle_off");
  EXPECT_EQ(SpriteOf("SettingsPopupVibration"), "booster_toggle_on");
  // Music goes back on and vibration goes off, so the two switches end up different and the check
  // after the restart can tell them apart.
  ASSERT_TRUE(harness->Tap("SettingsPopupMusic"));
  ASSERT_TRUE(harness->Tap("SettingsPopupVibration"));
  EXPECT_TRUE(settings.IsMusicOn());
  EXPECT_FALSE(settings.IsVibrationOn());
  EXPECT_EQ(SpriteOf("SettingsPopupMusic"), "booster_toggle_on");
  EXPECT_EQ(SpriteOf("PausePopupVibration"), "booster_toggle_off");
  ASSERT_TRUE(harness->Tap("SettingsPopupRestore"));
  EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Info, "RestorePurchases FAIL. Not supported on this platform"), 1);

  // It goes away, the settings button comes back, and play goes on.
  ASSERT_TRUE(harness->Tap("SettingsPopupClose"));
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("SettingsPopup"));
  EXPECT_TRUE(Interactable("SettingsButton"));
  ASSERT_TRUE(harness->Tap("PlayButton"));
  EXPECT_TRUE(Opened("PowerUpChoicePopupPreGame"));
  harness->Restart();
  // Loading the assets is enough to read the stored settings; no scene is started for it.
  game().LoadAssets();
  EXPECT_TRUE(Asset<Core::Settings>("Settings").IsMusicOn()) << "stored";
  EXPECT_FALSE(Asset<Core::Settings>("Settings").IsVibrationOn()) << "stored";
}

TEST_F(SettingsFlowTest, TheThirdAvatarChosenIsSavedBeforeTheCloseMarkedAloneAndShownByTheProfileWidget) {
  Start(5);  // the leaderboard's boards, with the player's card, open from level 4 on
  auto& profile = Profile();
  // A copy, because it is compared again after the game that owns the profile has been killed.
  const std::string name = profile.UserName();
  EXPECT_EQ(TextOf("ProfileName"), name);
  ASSERT_TRUE(harness->Tap("AvatarButton"));
  harness->StepFrames(2);
  auto& list = *Named("AvatarSelectionPopupList").Get<Engine::Widgets::ScrollRect>();
  EXPECT_FALSE(list.vertical) << "no scrolling while the popup opens";
  ASSERT_TRUE(Opened("AvatarSelectionPopup"));
  EXPECT_TRUE(list.vertical) << "scrolls once shown";
  EXPECT_EQ(Named("AvatarSelectionPopupName").Get<Engine::Widgets::InputField>()->text(), name);
  // The first child of an avatar cell is its mark, and its active state tells whether that avatar
  // is the chosen one.
  EXPECT_TRUE(Named("Avatar01").transform().Children().front()->Owner().IsActive()) << "the authored avatar is marked";

  ASSERT_TRUE(harness->Tap("Avatar03"));
  ASSERT_NE(profile.UserAvatar(), nullptr);
  EXPECT_EQ(profile.UserAvatar()->Name(), "Avatar03");
  for (const char* cell : {"Avatar01", "Avatar02", "Avatar03", "Avatar04", "Avatar02", "Avatar06"}) {
    EXPECT_EQ(Named(cell).transform().Children().front()->Owner().IsActive(), std::string(cell) == "Avatar03") << cell;
  }
  EXPECT_EQ(SpriteOf("AvatarSelectionPopupAvatar"), "avatar_03");
  // Saved before the popup closes: a killed game keeps it.
  harness->WaitForSaves();
  // The popup is still open when the game is killed, so nothing done on closing can have stored
  // the choice.
  harness->Kill();
  harness->Launch();
  game().LoadAssets();
  // The profile is fetched again: the reference taken at the start belongs to the killed game.
  ASSERT_NE(Profile().UserAvatar(), nullptr);
  EXPECT_EQ(Profile().UserAvatar()->Name(), "Avatar03");
  EXPECT_EQ(Profile().UserName(), name) << "choosing keeps the name at the next load";

  game().Scenes().SetTable(Scenes::SceneTable());
  BackAtTheMenu();
  EXPECT_EQ(SpriteOf("ProfileAvatar"), "avatar_03");
  ASSERT_TRUE(harness->Tap("LeaderboardButton"));
  // The player's card is filled some time after the leaderboard button is tapped, so the sprite is
  // awaited rather than read at once.
  ASSERT_TRUE(harness->StepUntil([&] { return PlayerCardSprite() == "avatar_03"; }));
  ASSERT_TRUE(harness->Tap("HomeButton"));
  harness->StepSeconds(0.6);  // the strip slides back
  ASSERT_TRUE(harness->Tap("AvatarButton"));
  ASSERT_TRUE(Opened("AvatarSelectionPopup"));
  // A second choice, made in the relaunched game, shows that the widgets follow a change and not
  // only what was loaded at start-up.
  ASSERT_TRUE(harness->Tap("Avatar02"));
  ASSERT_TRUE(harness->Tap("AvatarSelectionPopupClose"));
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("AvatarSelectionPopup"));
  EXPECT_EQ(SpriteOf("ProfileAvatar"), "avatar_02") << "the widget follows once the popup has closed";
  EXPECT_EQ(PlayerCardSprite(), "avatar_02") << "and so does the leaderboard's hidden player card";
  ASSERT_TRUE(harness->Tap("PlayButton"));
  EXPECT_TRUE(Opened("PowerUpChoicePopupPreGame"));
}

// A typed name is kept exactly as typed, through a menu reload and a restart.
TEST_F(SettingsFlowTest, ATypedNameIsKeptExactlyAcrossAMenuReloadAndARestart) {
  Start(3);
  // No avatar is picked in this test, so when this turns true further down, the typed name alone
  // has caused it.
  ASSERT_FALSE(Profile().IsSelectAvatar());
  ASSERT_TRUE(harness->Tap("AvatarButton"));
  ASSERT_TRUE(Opened("AvatarSelectionPopup"));
  auto& field = *Named("AvatarSelectionPopupName").Get<Engine::Widgets::InputField>();
  ASSERT_TRUE(harness->Tap("AvatarSelectionPopupName"));
  ASSERT_TRUE(field.IsFocused());
  while (!field.text().empty()) field.DeleteLastCharacter();
  // The two trailing spaces would reveal any trimming, and the letter outside ASCII any damage to
  // the encoding on the way through the field, the profile and storage.
  field.AppendText("Zoë  ");
  // Leaving the field hands the name to the profile. This is checked before the popup closes, so
  // closing is not what stores it.
  field.Unfocus();
  EXPECT_EQ(Profile().UserName(), "Zoë  ");
  EXPECT_TRUE(Profile().IsSelectAvatar());
  ASSERT_TRUE(harness->Tap("AvatarSelectionPopupClose"));
  harness->StepSeconds(0.3);
  EXPECT_FALSE(IsOpen("AvatarSelectionPopup"));
  EXPECT_EQ(TextOf("ProfileName"), "Zoë  ");

  // The menu again, from a level.
  Play();
  ASSERT_TRUE(harness->Tap("PauseButton"));
  ASSERT_TRUE(harness->TapWhenShown("PausePopupHome"));
  ASSERT_TRUE(harness->StepUntil([&] { return game().Scenes().FindByName("mainMenuTavolin") != nullptr; }, 600));
  harness->StepSeconds(0.5);
  EXPECT_EQ(TextOf("ProfileName"), "Zoë  ");

  harness->Restart();
  // The screen size is set again before the scenes start, as after any relaunch.
  Engine::Screen::State().SetSize(1080, 1920);
  BackAtTheMenu();
  EXPECT_EQ(Profile().UserName(), "Zoë  ");
  EXPECT_EQ(TextOf("ProfileName"), "Zoë  ");
  ASSERT_TRUE(harness->Tap("AvatarButton"));
  ASSERT_TRUE(Opened("AvatarSelectionPopup"));
  EXPECT_EQ(Named("AvatarSelectionPopupName").Get<Engine::Widgets::InputField>()->text(), "Zoë  ");
}

// Counts how often a music clip was started, not whether one is playing now. Switching music off
// leaves the count alone, and switching it on again adds one.
int MusicStarts() {
  int count = 0;
  for (const auto& sound : Engine::Audio::AudioOutput::Current().Played()) {
    count += sound.clip.starts_with("PalomirMusic") ? 1 : 0;
  }
  return count;
}

// Palomir's menu plays its music, and the settings popup's switch stops it at
// once; Tavolin plays none.
TEST(MusicFlowTest, OnlyPalomirPlaysMusicAndTheSettingsSwitchStopsItAtOnce) {
  for (const char* edition : {"tavolin", "palomir"}) {
    SCOPED_TRACE(edition);
    TestGameOptions options;
    options.edition = edition;
    // Each edition gets a game of its own, which ends with the round, so the starts counted for
    // one are not carried into the other.
    TestGame harness(options);
    Engine::Screen::State().SetSize(1080, 1920);
    Scenes::StartGame(harness.game());
    const std::string menu = std::string(edition) == "palomir" ? "mainMenuPalomir" : "mainMenuTavolin";
    ASSERT_TRUE(harness.StepUntil([&] { return harness.game().Scenes().FindByName(menu) != nullptr; }, 600));
    harness.StepSeconds(0.5);
    const bool palomir = std::string(edition) == "palomir";
    EXPECT_EQ(MusicStarts(), palomir ? 1 : 0);
    auto* music = Engine::FindNamed("AudioListController");
    // An edition without the music object or its source counts as not playing, so the same check
    // serves both.
    auto* source = music ? music->Get<Engine::Audio::AudioSource>() : nullptr;
    EXPECT_EQ(source && source->IsPlaying(), palomir);
    // Tavolin has nothing to switch off, so its round ends here.
    if (!palomir) continue;
    ASSERT_TRUE(harness.Tap("SettingsButton"));
    harness.StepSeconds(0.3);
    ASSERT_TRUE(harness.Tap("SettingsPopupMusic"));
    EXPECT_FALSE(source->IsPlaying()) << "stopped at once";
    // A second later there is still only one start: the music stays off and is not begun again by
    // itself.
    harness.StepSeconds(1);
    EXPECT_EQ(MusicStarts(), 1);
    ASSERT_TRUE(harness.Tap("SettingsPopupMusic"));
    EXPECT_TRUE(source->IsPlaying());
    // Switching back on is recorded as a new start, which makes two.
    EXPECT_EQ(MusicStarts(), 2);
  }
}

}  // namespace
}  // namespace Vessik::Testing
