/*
 * Checks how a title plate takes its size from its text: the text's preferred size, held between a
 * minimum and a maximum, with padding added on top. Each test builds a plate and its label through
 * Make, which wakes them with the settings in place, then steps a frame and reads the plate's
 * size. Text changed after Make is picked up by the next frame step.
 */
#include "ui/PopupTitleAutoResizer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestGame.h"

namespace Vessik::UI {
namespace {

using Engine::Widgets::RectTransform;

class PopupTitleAutoResizerTest : public ::testing::Test {
 protected:
  // A 400 × 120 plate with a title of `words` words, woken with `setUp` applied.
  void Make(int words, const std::function<void(PopupTitleAutoResizer&)>& setUp) {
    // Waking waits until this hold goes out of scope at the end of Make, so the resizer wakes with
    // its text and the values from setUp already assigned.
    Engine::World::WakeHold hold(game.game().Objects());
    plate = &Rect("TitlePlate", nullptr);
    RectTransform& label = Rect("Title", plate);
    text = &label.Owner().Add<Engine::Widgets::Text>();
    text->fontSize = 64;
    for (int i = 0; i < words; ++i) text->text += i ? " Title" : "Title";
    resizer = &plate->Owner().Add<PopupTitleAutoResizer>();
    resizer->text = text;
    setUp(*resizer);
  }
  // The cast holds because the object is created with a RectTransform as its transform.
  static RectTransform& Rect(const std::string& name, Engine::Transform* parent) {
    auto& rect = static_cast<RectTransform&>(
        Engine::SceneObject::Create(name, std::make_unique<RectTransform>(), parent).transform());
    rect.SetSizeDelta({400, 120});
    return rect;
  }

  Testing::TestGame game;
  RectTransform* plate = nullptr;
  Engine::Widgets::Text* text = nullptr;
  PopupTitleAutoResizer* resizer = nullptr;
};

// Padding comes after the clamp: 1000 + 20 = 1020. The vertical padding of 30 leaves the plate at
// 120 high, because that axis is not controlled, and shows up in MinY instead: 120 - 30 = 90.
TEST_F(PopupTitleAutoResizerTest, AWideTitleStopsAtTheMaximumPlusPaddingAndHorizontalLeavesTheHeight) {
  Make(10, [](PopupTitleAutoResizer& r) {
    r.padding = {20, 30};
    r.minSize = {0, 0};
    r.maxSize.x = 1000;
    r.controlAxes = PopupTitleAutoResizer::Mode::Horizontal;
  });
  text->wordWrap = false;  // one line, wider than the plate may be
  // Makes sure the text really is over the limit; a narrower one would reach its width without
  // meeting the maximum.
  ASSERT_GT(text->PreferredWidth(), 1400);
  game.StepFrames(1);
  EXPECT_FLOAT_EQ(plate->size().x, 1020);
  EXPECT_FLOAT_EQ(plate->size().y, 120);
  EXPECT_FLOAT_EQ(RectTransform::Of(*text)->size().x, 1020);
  EXPECT_FLOAT_EQ(resizer->MinY(), 90);  // the plate's own height less the padding
}

// The minimum also excludes padding: 300 + 40 = 340. The second half lengthens the text on a live
// plate, so the fit has to be worked out again after the first frame.
TEST_F(PopupTitleAutoResizerTest, TheFitFollowsTheTextBothWaysAndKeepsTheMinimum) {
  Make(1, [](PopupTitleAutoResizer& r) {
    r.padding = {40, 10};
    r.minSize = {300, 0};
  });
  game.StepFrames(1);
  EXPECT_FLOAT_EQ(plate->size().x, 340) << "one short word is held to the minimum";
  EXPECT_FLOAT_EQ(plate->size().y, text->PreferredHeight() + 10);

  text->text = "Title Title Title Title Title";
  game.StepFrames(1);
  EXPECT_FLOAT_EQ(plate->size().x, text->PreferredWidth() + 40);
}

TEST_F(PopupTitleAutoResizerTest, AMinimumAboveTheMaximumIsReportedByNameAndTheMaximumWins) {
  Make(1, [](PopupTitleAutoResizer& r) {
    r.minSize = {800, 0};
    r.maxSize.x = 500;
    r.controlAxes = PopupTitleAutoResizer::Mode::Horizontal;
  });
  // Looked for before any frame is stepped, so the warning has to come from waking.
  EXPECT_TRUE(game.logs().Contains(Engine::LogLevel::Warning, "TitlePlate"));
  game.StepFrames(1);
  EXPECT_FLOAT_EQ(plate->size().x, 500);
}

}  // namespace
}  // namespace Vessik::UI
