/*
 * Checks a star claim popup in which a sweeping cursor picks a multiplier and a claim button
 * appears late. Build wires the bar, label and late button onto one popup, and Open shows it
 * through the popup manager and waits until it is fully shown. Range tests skip the sweep and
 * place the cursor by hand through PickAt, while timing tests stop game time and step frames to
 * show that the motion runs on real time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PopupFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/ClaimMultipleStars.h"
#include "ui/ClaimStarMultiplierBarManager.h"
#include "ui/ClaimStarsButtonScale.h"

namespace Vessik::UI {
namespace {

// Each entry is a multiplier and its reach to both sides of the centre: {5, 25} covers x from -25
// to 25, and {2, 350} the whole bar. The ranges nest, so the order in which they are tried decides
// the pick.
const std::vector<CursorData> Authored = {{2, 350}, {3, 200}, {4, 90}, {5, 25}};

// A claim popup as its builder makes it: the bar with its cursor, the
// multiplier label and the late claim button.
class ClaimStarsPopupTest : public PopupFixture {
 protected:
  void Build(std::vector<CursorData> ranges, const std::string& name = "ClaimStarPopup") {
    // The hold lasts until Build returns, so the components wake with their references to each
    // other in place.
    Engine::World::WakeHold hold(game.game().Objects());
    popup = &MakePopup(name, Key(name));
    cursor = &MakeRect("Cursor", popup->panel.Get(), {20, 60});
    RectTransform& label = MakeRect("Multiplier", popup->panel.Get(), {100, 50});
    auto& stars = popup->Owner().Add<ClaimMultipleStars>();
    stars.multiplierText = &label.Owner().Add<Engine::Widgets::Text>();
    bar = &popup->Owner().Add<ClaimStarMultiplierBarManager>();
    bar->cursorRect = cursor;
    bar->adsClaimButton = popup->positiveButton;
    bar->claimButton = popup->negativeButton;
    bar->popupController = popup;
    bar->claimMultipleStars = &stars;
    bar->cursorDataList = std::move(ranges);
    auto& late = popup->Owner().Add<ClaimStarsButtonScale>();
    late.button = RectTransform::Of(*popup->negativeButton);
    late.popupController = popup;
    late.buttonCanvasGroup = &popup->negativeButton->Owner().Add<Engine::Widgets::CanvasGroup>();
    claimGroup = late.buttonCanvasGroup.Get();
  }
  void Open() {
    manager->Show(popup->popup.Get(), {}, {}, 99);
    game.StepSeconds(0.3);  // fully shown
  }
  int Multiplier() const { return popup->Owner().Get<ClaimMultipleStars>()->ClaimMultiplier(); }
  std::string Label() const { return popup->Owner().Get<ClaimMultipleStars>()->multiplierText->text; }
  // The pick of the frame's late step with the sweeping cursor at `x`.
  int PickAt(float x) {
    // Starts the sweep, then calls the late step directly with no frame in between, so the sweep
    // can't carry the cursor away from x before the pick.
    bar->StartToMove();
    cursor->SetAnchoredPosition({x, 0});
    bar->OnLateFrame();
    return Multiplier();
  }

  PopupController* popup = nullptr;
  RectTransform* cursor = nullptr;
  ClaimStarMultiplierBarManager* bar = nullptr;
  Engine::Widgets::CanvasGroup* claimGroup = nullptr;
};

struct PickCase {
  std::vector<CursorData> ranges;
  float x;
  int multiplier;
};

TEST_F(ClaimStarsPopupTest, TheFirstRangeByHighestMultiplierThatCoversTheCursorIsPicked) {
  // The edge belongs to the range: 25 still gives 5, while -26 falls just outside and gives 4.
  // With {2, 350} and {6, 350} both cover 300, and the higher one wins although it is authored
  // second.
  const std::vector<PickCase> cases = {
      {Authored, 0, 5},      {Authored, 25, 5},   {Authored, -26, 4},  {Authored, 90, 4},
      {Authored, 150, 3},    {Authored, -200, 3}, {Authored, 349, 2},  {Authored, -350, 2},
      // Overlapping equal multipliers keep their authored order; a wide high range wins.
      {{{2, 350}, {6, 350}}, 300, 6},
      {{{3, 100}, {2, 350}}, 50, 3},
  };
  Build(Authored);
  game.StepFrames(1);
  for (const auto& c : cases) {
    bar->cursorDataList = c.ranges;
    // The frame stepped above has already started the bar, so a replaced list needs this call to
    // be sorted again.
    bar->OnStart();  // checks and sorts the list anew
    EXPECT_EQ(PickAt(c.x), c.multiplier) << "x = " << c.x;
  }
}

TEST_F(ClaimStarsPopupTest, TheCursorSweepsOnRealTimeOnceThePopupIsShownAndStopsWithIt) {
  Build(Authored);
  game.StepFrames(1);
  Engine::Time::SetScale(0);
  EXPECT_FALSE(bar->IsCollectable());
  Open();
  EXPECT_TRUE(bar->IsCollectable());
  EXPECT_TRUE(popup->positiveButton->Interactable());
  // Both extremes begin at the centre, so 60 frames, one second, must carry the cursor to each
  // end. The tolerance of 5 allows for positions being read only once a frame.
  float lowest = 0, highest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    game.StepFrames(1);
    lowest = std::min(lowest, cursor->AnchoredPosition().x);
    highest = std::max(highest, cursor->AnchoredPosition().x);
  }
  EXPECT_NEAR(lowest, -350, 5);
  EXPECT_NEAR(highest, 350, 5);
  bar->StopMove();
  float stoppedAt = cursor->AnchoredPosition().x;
  // The pick at the moment of stopping is kept, so the label can't change after the player has
  // claimed.
  int shown = Multiplier();
  game.StepSeconds(0.5);
  EXPECT_FALSE(bar->IsCollectable());
  EXPECT_FLOAT_EQ(cursor->AnchoredPosition().x, stoppedAt);
  EXPECT_EQ(Multiplier(), shown);
  EXPECT_EQ(Label(), "x" + std::to_string(shown));
  bar->StartToMove();
  game.StepSeconds(0.2);
  EXPECT_NE(cursor->AnchoredPosition().x, stoppedAt);
  manager->Hide(popup->popup.Get());
  // No frame is stepped after Hide, so the sweep has to end within the call itself.
  EXPECT_FALSE(bar->IsCollectable());
}

TEST_F(ClaimStarsPopupTest, DisablingTheButtonsTakesBothAndASweepGivesThemBack) {
  Build(Authored);
  game.StepFrames(1);
  Open();
  bar->DisableButtons();
  EXPECT_FALSE(popup->positiveButton->Interactable());
  EXPECT_FALSE(popup->negativeButton->Interactable());
  // Starting a sweep is what makes both buttons usable again; the popup is not reopened.
  bar->StartToMove();
  EXPECT_TRUE(popup->positiveButton->Interactable());
  EXPECT_TRUE(popup->negativeButton->Interactable());
}

struct BadListCase {
  std::vector<CursorData> ranges;
  const char* warning;
};

TEST_F(ClaimStarsPopupTest, ABadListWarnsAndTheMultiplierStaysAtOneWhereNothingCovers) {
  // The empty list covers nothing, the second loses both entries for being below 1, and {3, 200}
  // leaves everything beyond 200 open. In each case x = 300 is uncovered and the multiplier stays
  // 1.
  const std::vector<BadListCase> cases = {
      {{}, "does not reach 350"},
      {{{0, 350}, {-2, 100}}, "below 1 is dropped"},
      {{{3, 200}}, "does not reach 350"},
  };
  int made = 0;
  for (const auto& c : cases) {
    // Cleared for each case, since the first and third expect the same warning and an old line
    // would satisfy the later check.
    game.logs().Clear();
    Build(c.ranges, "ClaimStarPopup" + std::to_string(++made));
    game.StepFrames(1);
    EXPECT_TRUE(game.logs().Contains(Engine::LogLevel::Warning, c.warning)) << c.warning;
    EXPECT_EQ(PickAt(300), 1) << c.warning;
  }
}

TEST_F(ClaimStarsPopupTest, TheClaimButtonIsHiddenForTwoSecondsAndWholeAtFour) {
  Build(Authored);
  game.StepFrames(1);
  RectTransform& claim = *RectTransform::Of(*popup->negativeButton);
  EXPECT_FLOAT_EQ(claim.LocalScale().x, 0);
  Engine::Time::SetScale(0);
  Open();
  // Open has already used 0.3 s, so the checks fall about 2.2, 3.2 and 4.4 s after Show. A
  // two-second wait counted from Show itself would fail the first of them.
  game.StepSeconds(1.9);
  EXPECT_FLOAT_EQ(claim.LocalScale().x, 0);
  EXPECT_FLOAT_EQ(claimGroup->alpha, 0);
  game.StepSeconds(1.0);
  EXPECT_GT(claim.LocalScale().x, 0.2f);
  EXPECT_LT(claim.LocalScale().x, 0.9f);
  game.StepSeconds(1.2);
  EXPECT_FLOAT_EQ(claim.LocalScale().x, 1);
  EXPECT_FLOAT_EQ(claimGroup->alpha, 1);
  manager->Hide(popup->popup.Get());
  // Hiding resets scale and alpha at once, so the next opening starts with the button hidden
  // again.
  EXPECT_FLOAT_EQ(claim.LocalScale().x, 0);
  EXPECT_FLOAT_EQ(claimGroup->alpha, 0);
}

}  // namespace
}  // namespace Vessik::UI
