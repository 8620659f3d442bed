/*
 * Checks how a canvas fits itself to the screen, tells a root from a nested canvas and reports a
 * transform it cannot use. Sizes inside a canvas are in its own units, while world positions come
 * out in screen pixels, with the scale factor between them.
 */
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/ui/CanvasScaler.h"

namespace Vessik::Engine::Widgets {
namespace {

class CanvasTest : public WidgetFixture {};

TEST_F(CanvasTest, RootCanvasCoversTheScreenInCanvasUnits) {
  Canvas& canvas = MakeCanvas("Canvas");
  auto& scaler = canvas.Owner().Add<CanvasScaler>();
  // Half the 1000 by 2000 screen in both directions, so the factor is 2 however width and height
  // are blended.
  scaler.referenceResolution = {500, 1000};
  canvas.FitToScreen();
  RectTransform& rect = *canvas.Rectangle();
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
  EXPECT_EQ(rect.size(), glm::vec2(500, 1000));
  EXPECT_EQ(glm::vec2(rect.WorldCorners()[0]), glm::vec2(0, 0));
  EXPECT_EQ(glm::vec2(rect.WorldCorners()[2]), glm::vec2(1000, 2000));
}

TEST_F(CanvasTest, FollowsTheScreenAndKeepsAnchoredChildrenInPlace) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& corner = MakeRect("Corner", canvas.Rectangle(), {-50, -50});
  corner.SetAnchors({1, 1}, {1, 1});
  // The offset is counted from the anchors, so it is set again once they have moved to the upper
  // right corner.
  corner.SetAnchoredPosition({-50, -50});
  Screen::State().SetSize(1200, 800);
  // The canvas takes up the new size during a frame. The corner then lies at 1200 - 50 and 800 -
  // 50.
  game.StepFrames(1);
  EXPECT_EQ(glm::vec2(corner.Position()), glm::vec2(1150, 750));
}

TEST_F(CanvasTest, NestedCanvasIsNoRoot) {
  Canvas& root = MakeCanvas("Root");
  Canvas& nested = MakeRect("Nested", root.Rectangle()).Owner().Add<Canvas>();
  EXPECT_TRUE(root.IsRoot());
  EXPECT_FALSE(nested.IsRoot());
}

TEST_F(CanvasTest, CanvasOnAPlainTransformIsReported) {
  // Without a transform passed to Create the object has no rectangle. The canvas logs an error and
  // does not throw.
  SceneObject::Create("Plain").Add<Canvas>();
  EXPECT_TRUE(game.logs().Contains(LogLevel::Error, "needs a rectangle transform"));
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
