/*
 * Drives one popup directly, without the manager, through its animated pair Show and Hide, the
 * immediate pair SimpleShow and SimpleClose, and Close, which honours an input field. Opening and
 * closing each take 0.2 seconds, so steps of 0.1 land in the middle, where most of the rules about
 * interrupted animations apply. The tests watch the canvas, the panel scale, three events and the
 * actions given to the buttons.
 */
#include "ui/PopupController.h"

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "platform/ui/InputField.h"
#include "ui/PopupSortingOrder.h"

namespace Vessik::UI {
namespace {

class PopupControllerTest : public PopupFixture {
 protected:
  // Members are initialised in the order they are declared, so the key has to precede the popup,
  // and the popup, counters and listener have to precede the connections that use them.
  Popup& key = Key("PausePopup");
  PopupController& popup = MakePopup("Pause", key);
  int shownStart = 0, shownEnd = 0, hidden = 0;
  std::vector<std::string> actions;
  Engine::Object listener;
  Engine::Connection start = popup.PopupShownStart.Subscribe(listener, [this] { ++shownStart; });
  Engine::Connection end = popup.PopupShownEnd.Subscribe(listener, [this] { ++shownEnd; });
  Engine::Connection hide = popup.OnPopupHide.Subscribe(listener, [this] { ++hidden; });

  // Makes an action that records its label when run, so the list gives both which actions ran and
  // in what order.
  PopupController::Action Note(std::string what) {
    return [this, what] { actions.push_back(what); };
  }
};

TEST_F(PopupControllerTest, StartsHidden) {
  EXPECT_FALSE(CanvasOf(popup).IsEnabled());
  EXPECT_EQ(CanvasOf(popup).SortingOrder(), PopupSortingOrder::Hidden);
}

TEST_F(PopupControllerTest, OpensAndClosesOnRealTimeWhileTheGameIsPaused) {
  Engine::Time::SetScale(0);
  popup.Show(nullptr, nullptr, PopupSortingOrder::Default);
  EXPECT_TRUE(CanvasOf(popup).IsEnabled());
  EXPECT_EQ(CanvasOf(popup).SortingOrder(), 99);
  EXPECT_EQ(shownStart, 1);
  // The panel starts at a tiny scale and grows evenly: about 0.5 after 0.1 seconds and 1 after
  // 0.2. The time scale is 0, so this has to run on real time.
  EXPECT_FLOAT_EQ(PanelScale(popup), 0.001f);
  game.StepSeconds(0.1);
  EXPECT_NEAR(PanelScale(popup), 0.5f, 1e-3f);
  EXPECT_EQ(shownEnd, 0);
  game.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(PanelScale(popup), 1.0f);
  EXPECT_EQ(shownEnd, 1);

  popup.Hide(true);
  // The hide event comes as closing begins, while the canvas stays on until the panel has shrunk.
  // The scale then returns to 1 and the order to Hidden.
  EXPECT_EQ(hidden, 1);
  game.StepSeconds(0.1);
  EXPECT_NEAR(PanelScale(popup), 0.5f, 1e-3f);
  EXPECT_TRUE(CanvasOf(popup).IsEnabled());
  game.StepSeconds(0.1);
  EXPECT_FALSE(CanvasOf(popup).IsEnabled());
  EXPECT_FLOAT_EQ(PanelScale(popup), 1.0f);
  EXPECT_EQ(CanvasOf(popup).SortingOrder(), PopupSortingOrder::Hidden);
}

TEST_F(PopupControllerTest, ShowWhileOpenOrClosingIsIgnoredAndDropsItsActions) {
  popup.Show(Note("first"), nullptr, 99);
  game.StepSeconds(0.2);
  // Ignored as a whole: neither the order of 50 nor the new action takes effect, so the click
  // below still runs the first one.
  popup.Show(Note("second"), nullptr, 50);
  EXPECT_EQ(CanvasOf(popup).SortingOrder(), 99);
  Click(*popup.positiveButton);
  popup.Hide(true);
  game.StepSeconds(0.1);
  popup.Show(Note("third"), nullptr, 99);
  Click(*popup.positiveButton);
  game.StepSeconds(0.1);
  EXPECT_FALSE(CanvasOf(popup).IsEnabled());
  EXPECT_EQ(shownStart, 1);
  EXPECT_EQ(actions, (std::vector<std::string>{"first"}));  // closing: the action does not run again
}

TEST_F(PopupControllerTest, OnceClosingStartsItsActionsDoNotRunAgain) {
  int claims = 0;
  auto claim = [&] {
    ++claims;
    popup.Hide(true);
  };
  popup.Show(claim, Note("no"), 99);
  game.StepSeconds(0.2);
  Click(*popup.positiveButton);
  game.StepSeconds(0.05);
  Click(*popup.positiveButton);  // a quick second tap
  Click(*popup.negativeButton);
  EXPECT_EQ(claims, 1);
  EXPECT_TRUE(actions.empty());
  // With the 0.05 seconds above this makes 0.25, so closing has ended and the next Show is
  // accepted.
  game.StepSeconds(0.2);
  // A new Show arms the buttons again, and they work from the first frame, before the opening has
  // finished.
  popup.Show(claim, nullptr, 99);
  Click(*popup.positiveButton);
  EXPECT_EQ(claims, 2);
  popup.SimpleShow(Note("yes"), nullptr);
  // An immediate close disarms the actions just as Hide does, so the click after it records
  // nothing.
  popup.SimpleClose();
  Click(*popup.positiveButton);
  EXPECT_TRUE(actions.empty());
}

TEST_F(PopupControllerTest, ACloseButtonBoundToCloseStillRunsItsActionOnTheClosingTap) {
  // The scene listener runs before the action, so Close has already begun hiding when the action's
  // turn comes in the same click. The action must still run that once.
  popup.negativeButton->OnClick().AddSceneListener(popup, [](PopupController& target) { target.Close(); });
  popup.Show(nullptr, Note("closed"), 99);
  game.StepSeconds(0.2);
  Click(*popup.negativeButton);
  EXPECT_EQ(actions, std::vector<std::string>{"closed"});
  EXPECT_EQ(hidden, 1);
  game.StepSeconds(0.05);
  Click(*popup.negativeButton);  // a second tap while it closes
  EXPECT_EQ(actions, std::vector<std::string>{"closed"});
}

TEST_F(PopupControllerTest, EveryShowRewiresTheButtonsButKeepsSceneBoundListeners) {
  popup.positiveButton->OnClick().AddSceneListener(popup, [note = Note("scene")](PopupController&) { note(); });
  popup.Show(Note("yes 1"), Note("no 1"), 99);
  Click(*popup.positiveButton);
  Click(*popup.negativeButton);
  popup.SimpleClose();
  popup.Show(Note("yes 2"), nullptr, 99);
  Click(*popup.positiveButton);
  Click(*popup.negativeButton);
  // The second Show replaces the actions and does not add to them: "yes 1" is gone, and passing
  // null for the negative button removes "no 1".
  EXPECT_EQ(actions, (std::vector<std::string>{"scene", "yes 1", "no 1", "scene", "yes 2"}));
  EXPECT_TRUE(CanvasOf(popup).IsEnabled());  // pressing a button closes nothing
}

TEST_F(PopupControllerTest, SimpleShowOpensAtOnceAtOrder99) {
  // Starts as true, so the check below also fails if the event does not come at all. SimpleShow
  // announces the end before it switches the canvas on.
  bool visibleAtShownEnd = true;
  Engine::Object listener;
  Engine::Connection probe = popup.PopupShownEnd.Subscribe(listener, [&] { visibleAtShownEnd = CanvasOf(popup).IsEnabled(); });
  popup.SimpleShow(Note("yes"), nullptr);
  EXPECT_FALSE(visibleAtShownEnd);
  EXPECT_TRUE(CanvasOf(popup).IsEnabled());
  EXPECT_EQ(CanvasOf(popup).SortingOrder(), 99);
  EXPECT_FLOAT_EQ(PanelScale(popup), 1.0f);
  EXPECT_EQ(shownStart, 0);
  EXPECT_EQ(shownEnd, 1);
  // Unlike Show, SimpleShow is not ignored on an open popup; it announces the end of opening a
  // second time.
  popup.SimpleShow(nullptr, nullptr);
  EXPECT_EQ(shownEnd, 2);
}

TEST_F(PopupControllerTest, SimpleShowDuringClosingKeepsThePopupOpen) {
  popup.Show(nullptr, nullptr, 99);
  game.StepSeconds(0.2);
  popup.Hide(true);
  game.StepSeconds(0.1);
  // The closing has 0.1 seconds left here. It must be dropped, or it would switch the canvas off
  // during the following half second.
  popup.SimpleShow(nullptr, nullptr);
  game.StepSeconds(0.5);
  EXPECT_TRUE(CanvasOf(popup).IsEnabled());
  EXPECT_FLOAT_EQ(PanelScale(popup), 1.0f);
  EXPECT_EQ(CanvasOf(popup).SortingOrder(), 99);
}

TEST_F(PopupControllerTest, HideDuringOpeningNeverAnnouncesTheOpening) {
  popup.Show(nullptr, nullptr, 99);
  game.StepSeconds(0.1);
  // Closing takes over from the unfinished opening, so the end of opening must not be announced
  // later.
  popup.Hide(true);
  game.StepSeconds(0.3);
  EXPECT_EQ(shownEnd, 0);
  EXPECT_FALSE(CanvasOf(popup).IsEnabled());
}

TEST_F(PopupControllerTest, HidingAClosedPopupStillRunsItsClosing) {
  popup.Hide(false);
  EXPECT_EQ(hidden, 1);
  game.StepSeconds(0.1);
  // Show is ignored while a visible popup closes, but this popup was not open when Hide was
  // called, so it is accepted.
  popup.Show(nullptr, nullptr, 99);  // the stale closing must not close it again
  game.StepSeconds(0.3);
  EXPECT_TRUE(CanvasOf(popup).IsEnabled());
}

TEST_F(PopupControllerTest, CloseIsRefusedWhileTheInputFieldIsEmpty) {
  auto& field = MakeRect("Name", popup.panel.Get(), {300, 60}).Owner().Add<Engine::Widgets::InputField>();
  popup.input = &field;
  popup.SimpleShow(nullptr, nullptr);
  // An empty field makes Close do nothing at all; once it holds text, the same call closes the
  // popup.
  popup.Close();
  game.StepSeconds(0.3);
  EXPECT_TRUE(CanvasOf(popup).IsEnabled());
  field.SetText("Kai");
  popup.Close();
  game.StepSeconds(0.3);
  EXPECT_FALSE(CanvasOf(popup).IsEnabled());
}

TEST_F(PopupControllerTest, SimpleCloseSwitchesOffAtOnce) {
  popup.Show(nullptr, nullptr, 99);
  game.StepSeconds(0.1);
  popup.SimpleClose();
  EXPECT_FALSE(CanvasOf(popup).IsEnabled());
  // SimpleClose skips what Hide does besides switching off: no hide event is raised and the
  // sorting order keeps its last value.
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(CanvasOf(popup).SortingOrder(), 99);
}

class PopupControllerSoundTest : public PopupControllerTest {
 protected:
  PopupControllerSoundTest() {
    popup.settings = &settings;
    popup.showSound = &Clip("PopupOpen");
    popup.hideSound = &Clip("PopupClose");
  }
  Engine::Audio::AudioSource& Source() { return *popup.Owner().Get<Engine::Audio::AudioSource>(); }

  // Initialised before the constructor body runs, which hands its address to the popup.
  Core::Settings& settings = AddSettings();
};

TEST_F(PopupControllerSoundTest, ShowAndHidePlayTheirSoundsOnceOnThePopupsSourceAlsoWhilePaused) {
  Engine::Time::SetScale(0);
  popup.Show(nullptr, nullptr, 99);
  EXPECT_TRUE(Source().IsPlaying());
  popup.Show(nullptr, nullptr, 99);  // already open: no second sound
  game.StepSeconds(0.2);
  EXPECT_FALSE(Source().IsPlaying());
  popup.Hide(true);
  game.StepSeconds(0.2);
  // SimpleShow is silent, while Close plays the closing clip like Hide. That accounts for two
  // closing sounds after a single opening one.
  popup.SimpleShow(nullptr, nullptr);
  popup.Close();
  EXPECT_EQ(Played(), (std::vector<std::string>{"PopupOpen", "PopupClose", "PopupClose"}));
}

TEST_F(PopupControllerSoundTest, PlaysNothingWithSoundOffWithoutSoundOrWithoutAClip) {
  // Three ways to stay silent in turn: the calls without sound, the sound setting off, and sound
  // on again but with both clips removed.
  popup.SimpleShow(nullptr, nullptr);
  popup.Hide(false);
  game.StepSeconds(0.2);
  settings.SetIsSoundOn(false);
  popup.Show(nullptr, nullptr, 99);
  popup.Hide(true);
  game.StepSeconds(0.2);
  settings.SetIsSoundOn(true);
  popup.showSound.Reset();
  popup.hideSound.Reset();
  popup.Show(nullptr, nullptr, 99);
  popup.Hide(true);
  EXPECT_TRUE(Played().empty());
}

TEST_F(PopupControllerSoundTest, MissingSettingsOrSourcePlaysNothing) {
  popup.settings.Reset();
  popup.Show(nullptr, nullptr, 99);
  popup.settings = &settings;
  // The settings are put back first, so that this second part tests the missing source alone.
  // Neither case may log an error.
  Engine::Destroy(Source());
  popup.Hide(true);
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(game.logs().Count(Engine::LogLevel::Error), 0);
}

TEST_F(PopupControllerSoundTest, WakingKeepsThePopupsSourceFromPlayingOnWakeOrLooping) {
  Engine::Audio::AudioSource* source = nullptr;
  {
    Engine::World::WakeHold hold(game.game().Objects());
    source = MakePopup("Shop", Key("ShopPopup")).Owner().Get<Engine::Audio::AudioSource>();
    // Both flags are on before the popup wakes, so the false values after the hold show that
    // waking clears them. Otherwise the source could start by itself or repeat its clip.
    source->loop = true;
    ASSERT_TRUE(source->playWhenEnabled);
  }
  EXPECT_FALSE(source->playWhenEnabled);
  EXPECT_FALSE(source->loop);
}

}  // namespace
}  // namespace Vessik::UI
