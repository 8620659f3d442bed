/*
 * Runs the piggy-bank popup as after a won level: the label, fill and animator state are set from
 * the chest, the fill climbs, a sound plays, and the controller then either asks for a rating or
 * requests the level-end popups. Both components sit on the same object as the animator, and the
 * tests count the requests to see that each win leads on exactly once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "economy/Chest.h"
#include "economy/RemoteGameData.h"
#include "level/LevelProgress.h"
#include "platform/engine/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorData.h"
#include "platform/ui/Text.h"
#include "social/RateUs.h"
#include "support/AuthoredValues.h"
#include "ui/PiggyBankAnimation.h"
#include "ui/PiggyBankAnimationController.h"

namespace Vessik::UI {
namespace {

// The piggy-bank animation popup with its authored animator, the rate-us
// popup, and the assets they read.
class PiggyBankAnimationTest : public PopupFixture {
 protected:
  PiggyBankAnimationTest() {
    auto& assets = game.game().Assets();
    settings = &AddSettings();
    // A target of 500 gives the fills checked below: 100 is 0.2, 150 is 0.3 and 200 is 0.4.
    piggy = &assets.Add<Economy::Chest>("PiggyBank", {{"target", 500}});
    progress = &assets.Add<Levels::LevelProgress>("LevelProgress");
    rateUs = &assets.Add<InAppReview::RateUs>("RateUs");
    remote = &assets.Add<Ads::RemoteGameData>("RemoteGameData", Testing::AuthoredValues("RemoteGameData"));
    auto& animatorData = assets.Add<Engine::Widgets::AnimatorData>("PiggyAnimator", Testing::AuthoredValues("PiggyAnimator"));
    // Held until the constructor returns, so the popups, controller and animation wake with all
    // the references assigned below.
    Engine::World::WakeHold hold(game.game().Objects());
    rateUsPopup = &MakePopup("RateUsPopup", Key("RateUsPopup"));
    popup = &MakePopup("PiggyBankAnimationPopup", Key("PiggyBankAnimationPopup"));
    RectTransform& pig = MakeRect("Pig", popup->panel.Get(), {300, 300});
    pig.Owner().Add<Engine::Audio::AudioSource>();
    auto& animator = pig.Owner().Add<Engine::Widgets::Animator>();
    animatorData.ApplyTo(animator);
    // Real time keeps the animator going while the game's time scale is 0, which the first test
    // relies on.
    animator.timeBase = Engine::TimeBase::Real;
    controller = &pig.Owner().Add<PiggyBankAnimationController>();
    controller->piggyBankAnimationPopup = popup->popup;
    controller->settings = settings;
    controller->audioSource = pig.Owner().Get<Engine::Audio::AudioSource>();
    controller->successClip = &Clip("PiggySuccess");
    controller->failClip = &Clip("PiggyFail");
    controller->levelProgress = progress;
    controller->rateUsPopup = rateUsPopup->popup;
    controller->rateUs = rateUs;
    controller->remoteGameData = remote;
    RectTransform& fill = MakeRect("Fill", popup->panel.Get(), {300, 40});
    RectTransform& label = MakeRect("Value", popup->panel.Get(), {300, 40});
    animation = &pig.Owner().Add<PiggyBankAnimation>();
    animation->piggyBankChest = piggy;
    animation->piggyAnimator = &animator;
    animation->slicedImage = &fill.Owner().Add<Image>();
    animation->slicedImage->SetFillAmount(0);  // as authored
    animation->piggBankValueText = &label.Owner().Add<Engine::Widgets::Text>();
    // The connection is kept in a member so that requests are counted for the whole test, not just
    // during the constructor.
    heard = controller->LevelEndPopupsRequested.Subscribe(listener, [this] { ++levelEndPopups; });
  }
  // What the win sequence does: open the popup and start its animation.
  void ShowPiggy() {
    // The order matters to the tests: the popup is shown, SetAnimation picks the animator state,
    // and the last call sets the label and fill.
    manager->Show(popup->popup.Get(), {}, {}, 99);
    PiggyBankAnimation::Instance()->SetAnimation();
    PiggyBankAnimation::Instance()->SetPiggyBankValueOnAnimation();
  }
  std::string Label() const { return animation->piggBankValueText->text; }
  float Fill() const { return animation->slicedImage->FillAmount(); }
  bool IsOpen(PopupController& p) const { return CanvasOf(p).IsEnabled(); }

  Core::Settings* settings = nullptr;
  Economy::Chest* piggy = nullptr;
  Levels::LevelProgress* progress = nullptr;
  InAppReview::RateUs* rateUs = nullptr;
  Ads::RemoteGameData* remote = nullptr;
  PopupController* popup = nullptr;
  PopupController* rateUsPopup = nullptr;
  PiggyBankAnimationController* controller = nullptr;
  PiggyBankAnimation* animation = nullptr;
  int levelEndPopups = 0;
  Engine::Object listener;
  Engine::Connection heard;
};

TEST_F(PiggyBankAnimationTest, BelowTheTargetTheFillClimbsOnRealTimeAndTheLevelEndFollows) {
  piggy->SetAmount(150);
  // Level 5 is not one on which a rating is asked for, so the level end follows directly and the
  // rate-us popup stays shut.
  progress->SetCurrentLevel(5);
  game.StepFrames(1);
  Engine::Time::SetScale(0);
  ShowPiggy();
  EXPECT_TRUE(game.logs().Contains(Engine::LogLevel::Info, "play False"));
  EXPECT_EQ(animation->piggyAnimator->CurrentState(), "PigBankAnim");
  EXPECT_EQ(Label(), "150/500");
  // The fill waits before it climbs: still 0 after 0.9 seconds, and 150 / 500 = 0.3 by 3.1
  // seconds. The level-end request comes later again, between 3.1 and 3.4 seconds, and the popup
  // is closed by 3.9.
  game.StepSeconds(0.9);
  EXPECT_FLOAT_EQ(Fill(), 0);
  game.StepSeconds(2.2);
  EXPECT_NEAR(Fill(), 0.3f, 1e-4);
  EXPECT_EQ(levelEndPopups, 0);
  game.StepSeconds(0.3);
  EXPECT_EQ(levelEndPopups, 1);
  EXPECT_EQ(Played(), (std::vector<std::string>{"PiggySuccess"}));
  game.StepSeconds(0.5);
  EXPECT_FALSE(IsOpen(*popup));
  EXPECT_FALSE(IsOpen(*rateUsPopup));
}

TEST_F(PiggyBankAnimationTest, AFullBankShowsFullAndTheFullAnimation) {
  piggy->SetAmount(500);
  game.StepFrames(1);
  ShowPiggy();
  EXPECT_TRUE(game.logs().Contains(Engine::LogLevel::Info, "play True"));
  EXPECT_EQ(animation->piggyAnimator->CurrentState(), "PigBankFullAnim");
  EXPECT_EQ(Label(), "Full");
  // A full bank does not climb: the fill is already 1 before any time is stepped.
  EXPECT_FLOAT_EQ(Fill(), 1);
  game.StepSeconds(3.5);
  EXPECT_EQ(Played(), (std::vector<std::string>{"PiggyFail"}));
}

TEST_F(PiggyBankAnimationTest, ASecondWinAnimatesTheFillAgain) {
  piggy->SetAmount(100);
  game.StepFrames(1);
  ShowPiggy();
  game.StepSeconds(4);
  EXPECT_NEAR(Fill(), 0.2f, 1e-4);
  piggy->SetAmount(200);
  ShowPiggy();
  game.StepSeconds(2);
  // Two seconds into the second run the fill must lie strictly between 0.2 and 0.4. This shows
  // that it is moving, and neither stuck at the first result nor jumped to the new one.
  float midway = Fill();
  EXPECT_GT(midway, 0.2f);
  EXPECT_LT(midway, 0.4f);
  game.StepSeconds(2);
  EXPECT_NEAR(Fill(), 0.4f, 1e-4);
}

// One call of OpenRateUsPopup: the level just reached, whether the player has rated already, and
// whether the popup should open.
struct RateUsCase {
  int level;
  bool rated;
  bool opens;
};

TEST_F(PiggyBankAnimationTest, RateUsComesFirstOnEveryIntervalLevelUntilRated) {
  // 8 and 16 open the popup, while 7 and 17 on either side do not. A player who has rated is not
  // asked again, even on level 16.
  const std::vector<RateUsCase> cases = {{8, false, true}, {16, false, true}, {17, false, false},
                                         {16, true, false}, {7, false, false}};
  game.StepFrames(1);
  for (const auto& c : cases) {
    progress->SetCurrentLevel(c.level);
    rateUs->SetIsAlreadyRateUs(c.rated);
    levelEndPopups = 0;
    controller->OpenRateUsPopup();
    EXPECT_EQ(IsOpen(*rateUsPopup), c.opens) << c.level;
    // While the rating question is open the level-end request is held back; without it the request
    // comes at once. Exactly one arrives either way, so the win sequence neither stalls nor
    // doubles.
    EXPECT_EQ(levelEndPopups, c.opens ? 0 : 1) << c.level;
    if (c.opens) {
      // Time for the popup to open fully before its button is pressed.
      game.StepSeconds(0.3);
      Click(*rateUsPopup->negativeButton);
      EXPECT_EQ(levelEndPopups, 1) << c.level;
      // Closed again before the next case, which would otherwise find the popup still open and
      // misread its own result.
      manager->Hide(rateUsPopup->popup.Get());
      game.StepSeconds(0.3);
    }
  }
}

TEST_F(PiggyBankAnimationTest, WithSoundOffTheAnimationIsSilent) {
  settings->SetIsSoundOn(false);
  // Below the target this run would play the success clip, so an empty list shows that the setting
  // silences it.
  piggy->SetAmount(10);
  game.StepFrames(1);
  ShowPiggy();
  game.StepSeconds(4);
  EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace Vessik::UI
