// The text widgets' forms that the shipped scenes do not use: the bare star
// count, the level without an explanation, and a counter disabled mid-climb.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PopupFixture.h"
#include "economy/Resource.h"
#include "level/LevelProgress.h"
#include "platform/ui/Text.h"
#include "ui/CollectedStarTextController.h"
#include "ui/ProgressiveGameInfoTextController.h"
#include "ui/ResourceAmountTextController.h"

namespace Vessik::UI {
namespace {

// Puts one text widget at a time on a label, backed by resources and level progress held in the
// game's assets, and compares the label's string after the data changes. The starting values are
// 12 stars, 100 gold and level 7. Some checks follow a change with no frame between, others step
// time to let a counter climb.
class DisplayTextsTest : public PopupFixture {
 protected:
  DisplayTextsTest() {
    AddSettings();
    auto& assets = game.game().Assets();
    stars = &assets.Add<Economy::Resource>("LevelStars", {{"amount", 12}});
    gold = &assets.Add<Economy::Resource>("Gold", {{"amount", 100}});
    progress = &assets.Add<Levels::LevelProgress>("LevelProgress");
    progress->SetCurrentLevel(7);
  }
  // A label with `Widget`, woken once `setUp` has set its fields.
  template <typename Widget>
  Widget& Make(const std::string& name, const std::function<void(Widget&)>& setUp) {
    Engine::World::WakeHold hold(game.game().Objects());
    RectTransform& rect = MakeRect(name, nullptr, {300, 80});
    rect.Owner().Add<Engine::Widgets::Text>();
    auto& widget = rect.Owner().Add<Widget>();
    setUp(widget);
    return widget;
  }
  static std::string TextOf(const Engine::Component& widget) { return widget.Owner().Get<Engine::Widgets::Text>()->text; }

  Economy::Resource* stars = nullptr;
  Economy::Resource* gold = nullptr;
  Levels::LevelProgress* progress = nullptr;
};

TEST_F(DisplayTextsTest, StarsWithoutThePrefixAreTheBareNumber) {
  // The widget type is spelled out because it cannot be deduced from a lambda passed as a
  // std::function.
  auto& withIcon = Make<CollectedStarTextController>("Stars", [&](auto& w) { w.starResource = stars; });
  auto& bare = Make<CollectedStarTextController>("BareStars", [&](auto& w) {
    w.starResource = stars;
    w.hasPrefix = false;
  });
  game.StepFrames(1);
  EXPECT_EQ(TextOf(withIcon), "<sprite=0>12");
  EXPECT_EQ(TextOf(bare), "12");
  stars->SetAmount(13);
  // Read without stepping a frame: the label follows the resource within SetAmount.
  EXPECT_EQ(TextOf(bare), "13");
}

TEST_F(DisplayTextsTest, TheLevelLineWithoutAnExplanationIsTheLevelAloneAndIsWrittenOnce) {
  auto& explained = Make<ProgressiveGameInfoTextController>("Explained", [&](auto& w) {
    w.levelProgress = progress;
    w.explanationText = "Level";
  });
  auto& bare = Make<ProgressiveGameInfoTextController>("Bare", [&](auto& w) { w.levelProgress = progress; });
  game.StepFrames(1);
  EXPECT_EQ(TextOf(explained), "Level 7");
  EXPECT_EQ(TextOf(bare), "7");
  progress->SetCurrentLevel(8);
  // The progress now says 8, yet the label keeps the 7 it was first written with.
  EXPECT_EQ(TextOf(explained), "Level 7");
}

TEST_F(DisplayTextsTest, ACounterDisabledMidClimbHearsNothingAndClimbsOnWhenBack) {
  auto& counter = Make<ResourceAmountTextController>("Gold", [&](auto& w) { w.resource = gold; });
  game.StepFrames(1);
  gold->SetAmount(150);
  game.StepSeconds(0.15);
  // Proves that the climb is under way: from 100 towards 150, it has covered 10 of 50. Had it
  // finished or not begun, the pause below would test nothing.
  ASSERT_EQ(TextOf(counter), "110");
  counter.SetEnabled(false);
  gold->SetAmount(10);  // unheard: no drop
  // Long enough to finish the climb if the disabled counter were still running.
  game.StepSeconds(1);
  EXPECT_EQ(TextOf(counter), "110");
  counter.SetEnabled(true);
  game.StepSeconds(1);
  // 150 is the last amount the counter heard; the resource itself holds 10 by now, so enabling
  // resumes the old climb and does not read the amount afresh.
  EXPECT_EQ(TextOf(counter), "150") << "the climb state is kept across the pause";
}

}  // namespace
}  // namespace Vessik::UI
