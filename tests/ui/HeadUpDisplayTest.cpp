// The head-up display's pause button (with the back key), combo bar and hint sound.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "economy/ComboManager.h"
#include "economy/PowerUp.h"
#include "level/LevelProgress.h"
#include "level/LevelTimeManager.h"
#include "platform/input/PlayerInput.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/ui/Text.h"
#include "ui/ComboBarController.h"
#include "ui/FreezeEffectController.h"
#include "ui/HintEffectController.h"
#include "ui/PauseButtonController.h"

namespace Vessik::UI {
namespace {

using Levels::LevelTimeManager;

// Gives each test settings, recorded analytics and level progress before any controller exists.
// The helpers build the pause button and press the back key; the other tests build their own
// display.
class HeadUpDisplayTest : public PopupFixture {
 protected:
  HeadUpDisplayTest() {
    settings = &AddSettings();
    analytics = &Engine::Services::RecordingAnalytics::Install(game.game());
    progress = &game.game().Assets().Add<Levels::LevelProgress>("LevelProgress");
  }
  PauseButtonController& PauseButton(int level) {
    // Set before the controller is created, so its first frame already sees the level that decides
    // whether the button shows.
    progress->SetCurrentLevel(level);
    pauseKey = &Key("PausePopup");
    MakePopup("Pause", *pauseKey);
    // Keeps the controller asleep until its popup, progress, canvas and button are assigned.
    Engine::World::WakeHold hold(game.game().Objects());
    RectTransform& root = MakeRect("PauseCanvas", nullptr, {100, 100});
    auto& canvas = root.Owner().Add<Canvas>();
    auto& button = MakeButton("PauseButton", root);
    auto& controller = root.Owner().Add<PauseButtonController>();
    controller.popup = pauseKey;
    controller.levelProgress = progress;
    controller.pauseButtonCanvas = &canvas;
    controller.pauseButton = &button;
    return controller;
  }
  // One frame with the key down and one with it up, so that a second call counts as a new press
  // and not as a key still held.
  void PressBack() {
    Engine::PlayerInput::State().SetKey(Engine::Key::Back, true);
    game.StepFrames(1);
    Engine::PlayerInput::State().SetKey(Engine::Key::Back, false);
    game.StepFrames(1);
  }
  int Sent(const std::string& name) const {
    int count = 0;
    for (const auto& event : analytics->designEvents) count += event.name == name ? 1 : 0;
    return count;
  }
  // Needs PauseButton to have run, since pauseKey is null until then.
  bool PauseOpen() { return CanvasOf(*manager->GetPopupController(pauseKey)).IsEnabled(); }

  Core::Settings* settings = nullptr;
  Engine::Services::RecordingAnalytics* analytics = nullptr;
  Levels::LevelProgress* progress = nullptr;
  Popup* pauseKey = nullptr;
};

TEST_F(HeadUpDisplayTest, OnLevelOneThereIsNoPauseButtonAndTheBackKeyDoesNothing) {
  auto& button = PauseButton(1);
  game.StepFrames(1);
  EXPECT_FALSE(button.pauseButtonCanvas->IsEnabled());
  PressBack();
  EXPECT_FALSE(LevelTimeManager::IsGamePaused());
  // PauseButton registers the popup on level one as well, so there is a canvas here to find
  // closed.
  EXPECT_FALSE(PauseOpen());
}

TEST_F(HeadUpDisplayTest, TheBackKeyPausesOnceAndNotDuringAFlightToTheRack) {
  auto& button = PauseButton(2);
  game.StepFrames(1);
  EXPECT_TRUE(button.pauseButtonCanvas->IsEnabled());
  button.ToggleButtonInteractable(false);  // a toy flies to the rack
  // The back key obeys the button's interactable state: this press is ignored, and the same press
  // pauses once the button is turned on again.
  PressBack();
  EXPECT_FALSE(LevelTimeManager::IsGamePaused());
  button.ToggleButtonInteractable(true);
  PressBack();
  EXPECT_TRUE(LevelTimeManager::IsGamePaused());
  EXPECT_TRUE(PauseOpen());
  // One below the 100 that DisableTouchPanelControllerTest expects of the touch blocker, so the
  // blocker would lie above this popup.
  EXPECT_EQ(CanvasOf(*manager->GetPopupController(pauseKey)).SortingOrder(), 99);
  EXPECT_EQ(Sent("click_pause"), 1);
  // The click count stays at 1, which shows that a press during a pause neither pauses nor reports
  // again.
  PressBack();  // already paused
  EXPECT_EQ(Sent("click_pause"), 1);
  button.DisableButton();
  EXPECT_FALSE(button.pauseButtonCanvas->IsEnabled());
}

TEST_F(HeadUpDisplayTest, TheComboBarShowsTheCountFromX1AndPopsOnGameTime) {
  auto& combo = SceneObject::Create("Combo").Add<Economy::ComboManager>();
  ComboBarController* bar = nullptr;
  {
    // The inner scope ends this hold before the first frame, so the bar wakes with its label and
    // image assigned.
    Engine::World::WakeHold hold(game.game().Objects());
    bar = &SceneObject::Create("ComboBar").Add<ComboBarController>();
    bar->comboText = &SceneObject::Create("ComboText", std::make_unique<RectTransform>()).Add<Engine::Widgets::Text>();
    bar->comboImage = &SceneObject::Create("ComboFill", std::make_unique<RectTransform>()).Add<Image>();
  }
  game.StepFrames(1);
  auto& label = *bar->comboText;
  // A count of 0 shows X1 as well, so the label never reads X0 here.
  for (auto [count, shown] : {std::pair{0, "X1"}, {1, "X1"}, {5, "X5"}}) {
    combo.SetComboCount(count);
    EXPECT_EQ(label.text, shown) << count;
  }
  // The pop started by the last count, 5, is near its 1.2 peak after 0.2 s. The stopped second
  // adds nothing to it, and another 0.25 s of game time, 0.45 s in all, brings the scale back to
  // 1.
  game.StepSeconds(0.2);
  EXPECT_NEAR(label.transform().LocalScale().x, 1.2f, 0.03f);
  Engine::Time::SetScale(0);
  game.StepSeconds(1);
  EXPECT_NEAR(label.transform().LocalScale().x, 1.2f, 0.03f);  // the pop waits for game time
  Engine::Time::SetScale(1);
  game.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(label.transform().LocalScale().x, 1.0f);
  // Starts below zero so that the ASSERT_GT fails if TimeChanged is never raised.
  float announced = -1;
  Engine::Object listener;
  auto heard = combo.TimeChanged.Subscribe(listener, [&](float fraction) { announced = fraction; });
  combo.SetComboTime(0.25f);
  ASSERT_GT(announced, 0);
  // Compares the fill with the announced fraction instead of a fixed number, so the test doesn't
  // depend on how the manager turns 0.25 s into a fraction.
  EXPECT_FLOAT_EQ(bar->comboImage->FillAmount(), announced);
}

TEST_F(HeadUpDisplayTest, TheHintSoundPlaysOnEachUseOnlyWithSoundOn) {
  // Added before the power-up, which refers to it by name. An amount of 5 leaves enough for both
  // uses below.
  game.game().Assets().Add<Core::UserData>("UserData", {{"gameType", 1}});
  auto& hint = game.game().Assets().Add<Economy::PowerUp>("HintPowerUp", {{"userData", "UserData"}, {"currentAmount", 5}});
  {
    Engine::World::WakeHold hold(game.game().Objects());
    auto& object = SceneObject::Create("HintEffect");
    // Keeps the source from playing by itself on waking, which could add to the list that Played
    // returns.
    object.Add<Engine::Audio::AudioSource>().playWhenEnabled = false;
    auto& effect = object.Add<HintEffectController>();
    effect.hintPowerUp = &hint;
    effect.audioClip = &Clip("HintSound");
    effect.settings = settings;
  }
  game.StepFrames(1);
  hint.UsePowerUp();
  settings->SetIsSoundOn(false);
  hint.UsePowerUp();
  // Two uses but one entry: the use with sound off must add nothing.
  EXPECT_EQ(Played(), std::vector<std::string>{"HintSound"});
}

TEST_F(HeadUpDisplayTest, TheFrostOverlayFollowsTheFreezeAndFadesInOnGameTimeWhenAsked) {
  game.game().Assets().Add<Core::UserData>("UserData", {{"gameType", 1}});
  auto& freeze = game.game().Assets().Add<Economy::PowerUp>("FreezeTimePowerUp", {{"userData", "UserData"}, {"currentAmount", 5}});
  auto& sound = Clip("FreezeSound");
  // Runs the same steps for an overlay that appears at once and for one that fades in. The first
  // overlay stays in the scene during the second pass, and both listen to the same power-up.
  for (bool fade : {false, true}) {
    FreezeEffectController* frost = nullptr;
    {
      Engine::World::WakeHold hold(game.game().Objects());
      RectTransform& root = MakeRect(fade ? "FadingFrost" : "Frost", nullptr, {100, 100});
      root.Owner().Add<Engine::Audio::AudioSource>().playWhenEnabled = false;
      for (const char* corner : {"Top", "Bottom"}) MakeRect(corner, &root, {10, 10}).Owner().Add<Image>();
      frost = &root.Owner().Add<FreezeEffectController>();
      frost->fadeIn = fade;
      frost->maxAlpha = 0.8f;
      frost->freezePowerUp = &freeze;
      frost->audioClip = &sound;
      frost->settings = settings;
    }
    game.StepFrames(1);
    auto images = frost->Owner().FindAllInChildren<Image>();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_FALSE(images[0]->IsEnabled()) << fade;
    // Called on the overlay directly, so only this one reacts and no use of the power-up is spent.
    frost->OnFreezeStateChanged(true);
    EXPECT_TRUE(images[1]->IsEnabled()) << fade;
    // The fading overlay is enabled at once but starts fully clear. The other shows at alpha 1 and
    // doesn't apply maxAlpha.
    EXPECT_FLOAT_EQ(images[1]->color.a, fade ? 0.0f : 1.0f);
    Engine::Time::SetScale(0);
    game.StepSeconds(1);
    EXPECT_FLOAT_EQ(images[1]->color.a, fade ? 0.0f : 1.0f);  // the fade runs on game time
    Engine::Time::SetScale(1);
    // After 1.1 s of game time the fade has ended at maxAlpha, 0.8, and not at 1.
    game.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(images[1]->color.a, fade ? 0.8f : 1.0f);
    frost->OnFreezeStateChanged(false);
    EXPECT_FALSE(images[0]->IsEnabled()) << fade;
  }
  // One use reaches both overlays, hence two sounds. The list has no others, so the direct calls
  // in the loop played nothing.
  freeze.UsePowerUp();
  EXPECT_EQ(Played(), (std::vector<std::string>{"FreezeSound", "FreezeSound"}));  // one per overlay
}

}  // namespace
}  // namespace Vessik::UI
