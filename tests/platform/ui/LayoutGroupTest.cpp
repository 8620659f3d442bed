/*
 * Lays out small boxes of known size in row and column groups and compares the children's corners
 * with pixel numbers worked out by hand. The fixture places a 400 × 200 group with two children; a
 * test adds a layout group, sets its options, calls SetLayout and reads the result back through
 * ExpectBox. Options that a test leaves alone keep their defaults, and some expected numbers rest
 * on those. One test leaves SetLayout out and lets a game frame do the layout.
 */
#include "platform/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "WidgetFixture.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Vessik::Engine::Widgets {
namespace {

class LayoutGroupTest : public WidgetFixture {
 protected:
  // A 400 × 200 group centred at (500, 1000): its top-left corner is (300, 1100).
  RectTransform& group = MakeRect("Group", nullptr, {500, 1000}, {400, 200});
  // Members are initialised in the order they are declared, so the group must stay above the
  // children that take its address.
  RectTransform& a = MakeRect("A", &group, {0, 0}, {100, 50});
  RectTransform& b = MakeRect("B", &group, {0, 0}, {60, 80});

  // A child's lower-left and upper-right corners, in pixels from the group's top-left corner (y down).
  static glm::vec4 Box(const RectTransform& rect) {
    // Corner 0 is the lower left and corner 2 the upper right. World y grows upwards, so the top
    // edge comes from corner 2: corners (310, 1030) and (410, 1080) give the box 10, 20, 110, 70.
    // The origin is fixed at (300, 1100), so a group under test must have its top-left corner
    // there.
    auto corners = rect.WorldCorners();
    return {corners[0].x - 300, 1100 - corners[2].y, corners[2].x - 300, 1100 - corners[0].y};
  }
  static void ExpectBox(const RectTransform& rect, glm::vec4 expected) {
    glm::vec4 box = Box(rect);
    EXPECT_LT(glm::distance(box, expected), 1e-3f)
        << rect.Owner().Name() << ": " << box.x << ", " << box.y << ", " << box.z << ", " << box.w;
  }
};

TEST_F(LayoutGroupTest, RowPlacesChildrenInsidePaddingAndApart) {
  auto& layout = group.Owner().Add<HorizontalLayoutGroup>();
  // The order is left, right, top, bottom. Child a starts at (10, 20), and b follows its width and
  // the spacing at 10 + 100 + 5 = 115.
  layout.padding = {10, 0, 20, 0};
  layout.spacing = 5;
  layout.expandChildWidth = false;
  layout.expandChildHeight = false;
  layout.SetLayout();
  ExpectBox(a, {10, 20, 110, 70});   // left, top, right, bottom
  ExpectBox(b, {115, 20, 175, 100});
  // The row is 100 + 5 + 60 = 165 wide, so against the right edge it starts at 400 - 165 = 235.
  layout.alignment = Alignment::BottomRight;
  layout.SetLayout();
  ExpectBox(b, {340, 120, 400, 200});
  ExpectBox(a, {235, 150, 335, 200});
}

TEST_F(LayoutGroupTest, ColumnControlsAndExpandsSizes) {
  auto& layout = group.Owner().Add<VerticalLayoutGroup>();
  layout.controlChildWidth = true;
  layout.controlChildHeight = true;
  layout.expandChildWidth = true;
  layout.expandChildHeight = false;
  a.Owner().Add<LayoutElement>().preferredHeight = 30;
  // The preferred heights use 30 + 40 = 70 of the 200 pixels. Only b has a share in growth, so it
  // gets the other 130 and becomes 170 high.
  auto& flexible = b.Owner().Add<LayoutElement>();
  flexible.preferredHeight = 40;
  flexible.growHeight = 1;
  layout.SetLayout();
  ExpectBox(a, {0, 0, 400, 30});
  ExpectBox(b, {0, 30, 400, 200});  // takes all the room left
}

TEST_F(LayoutGroupTest, ForceExpandSpreadsSlotsAndSkipsInactiveOrIgnoredChildren) {
  // Counting this child or the excluded one would leave less than 240 pixels to spare and move
  // both a and b.
  RectTransform& hidden = MakeRect("Hidden", &group, {0, 0}, {50, 50});
  hidden.Owner().SetActive(false);
  RectTransform& free = MakeRect("Free", &group, {7, 7}, {50, 50});
  free.Owner().Add<LayoutElement>().excluded = true;
  auto& layout = group.Owner().Add<HorizontalLayoutGroup>();
  layout.alignment = Alignment::Center;
  layout.expandChildHeight = false;
  layout.SetLayout();
  // 240 spare pixels: each slot grows by 120; the children sit in the middle of theirs.
  ExpectBox(a, {60, 75, 160, 125});
  // The slots are 100 + 120 = 220 and 60 + 120 = 180 wide. The second starts at 220, and half of
  // its spare 120 puts b at 280.
  ExpectBox(b, {280, 60, 340, 140});
  EXPECT_EQ(free.AnchoredPosition(), glm::vec2(7, 7));
}

TEST_F(LayoutGroupTest, TextChildTakesItsPreferredSize) {
  auto& label = MakeRect("Label", &group, {0, 0}, {10, 10}).Owner().Add<Text>();
  ASSERT_TRUE(label.ResolvedFont());
  label.text = "Hello there";
  auto& layout = group.Owner().Add<VerticalLayoutGroup>();
  layout.controlChildWidth = true;
  layout.controlChildHeight = true;
  layout.expandChildWidth = false;
  layout.expandChildHeight = false;
  layout.SetLayout();
  EXPECT_NEAR(label.Rectangle()->size().x, label.PreferredWidth(), 1e-3f);
  // The label's font size is left at its default, so the expected height is one line at size 36.
  EXPECT_NEAR(label.Rectangle()->size().y, label.ResolvedFont()->LineHeight(36), 1e-3f);
}

TEST_F(LayoutGroupTest, ANestedGroupAsksForItsChildrensSize) {
  RectTransform& column = MakeRect("Column", nullptr, {500, 1000}, {400, 200});  // where the group is
  RectTransform& rowRect = MakeRect("Row", &column, {0, 0}, {10, 10});
  MakeRect("Wide", &rowRect, {0, 0}, {100, 50});
  MakeRect("Tall", &rowRect, {0, 0}, {60, 80});
  RectTransform& footer = MakeRect("Footer", &column, {0, 0}, {10, 10});
  footer.Owner().Add<LayoutElement>().preferredHeight = 30;
  auto& row = rowRect.Owner().Add<HorizontalLayoutGroup>();
  row.padding = {0, 0, 10, 10};
  row.spacing = 5;
  row.expandChildWidth = false;
  row.expandChildHeight = false;
  auto& layout = column.Owner().Add<VerticalLayoutGroup>();
  layout.controlChildWidth = true;
  layout.controlChildHeight = true;
  layout.expandChildHeight = false;
  // Widths add up along the row, 100 + 5 + 60 = 165, while the height is the tallest child plus
  // the padding, 80 + 10 + 10 = 100. The column must give the row that height, although its
  // rectangle was made only 10 high.
  EXPECT_EQ(row.PreferredSize(), glm::vec2(165, 100));
  layout.SetLayout();
  ExpectBox(rowRect, {0, 0, 400, 100});
  ExpectBox(footer, {0, 100, 400, 130});
}

TEST_F(LayoutGroupTest, LaysOutAfterEveryFramesUpdates) {
  group.Owner().Add<HorizontalLayoutGroup>().expandChildWidth = false;
  RectTransform& late = MakeRect("Late", &group, {0, 0}, {20, 20});
  // SetLayout is not called here, so the frame itself has to place the children. Late comes after
  // a and b, at 100 + 60 = 160.
  game.StepFrames(1);
  EXPECT_NEAR(Box(late).x, 160.0f, 1e-3f);
}

}  // namespace
}  // namespace Vessik::Engine::Widgets

namespace Vessik::Engine::Widgets {
namespace {

TEST_F(LayoutGroupTest, ControlledRowOfPlainChildrenSettlesOnItsFirstLayout) {
  auto& layout = group.Owner().Add<HorizontalLayoutGroup>();
  layout.controlChildWidth = true;
  layout.expandChildWidth = true;
  layout.SetLayout();
  float first = a.size().x;
  // Each layout starts from the sizes the one before it wrote, so a size that fed back into the
  // result would drift over these rounds. The widths of 100 and 60 the children began with carry
  // no weight either: each gets 400 / 2 = 200.
  for (int i = 0; i < 30; ++i) layout.SetLayout();
  EXPECT_FLOAT_EQ(a.size().x, first);
  EXPECT_FLOAT_EQ(a.size().x, 200.0f);  // the room shared out evenly
  EXPECT_FLOAT_EQ(b.size().x, 200.0f);
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
