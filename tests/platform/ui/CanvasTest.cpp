#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/ui/CanvasScaler.h"

namespace Vessik::Engine::Widgets {
namespace {

class CanvasTest : public WidgetFixture {};

TEST_F(CanvasTest, RootCanvasCoversTheScreenInCanvasUnits) {
  Canvas& canvas = MakeCanvas("Canvas");
  auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
  scaler.referenceResolution = {500, 1000};
  canvas.FitToScreen();
  RectTransform& rect = *canvas.rectTransform();
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
  EXPECT_EQ(rect.size(), glm::vec2(500, 1000));
  EXPECT_EQ(glm::vec2(rect.GetWorldCorners()[0]), glm::vec2(0, 0));
  EXPECT_EQ(glm::vec2(rect.GetWorldCorners()[2]), glm::vec2(1000, 2000));
}

TEST_F(CanvasTest, FollowsTheScreenAndKeepsAnchoredChildrenInPlace) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& corner = MakeRect("Corner", canvas.rectTransform(), {-50, -50});
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetAnchoredPosition({-50, -50});
  Screen::State().SetSize(1200, 800);
  game.StepFrames(1);
  EXPECT_EQ(glm::vec2(corner.position()), glm::vec2(1150, 750));
}

TEST_F(CanvasTest, NestedCanvasIsNoRoot) {
  Canvas& root = MakeCanvas("Root");
  Canvas& nested = MakeRect("Nested", root.rectTransform()).gameObject().AddComponent<Canvas>();
  EXPECT_TRUE(root.isRootCanvas());
  EXPECT_FALSE(nested.isRootCanvas());
}

TEST_F(CanvasTest, CanvasOnAPlainTransformIsReported) {
  GameObject::Create("Plain").AddComponent<Canvas>();
  EXPECT_TRUE(game.logs().Contains(LogLevel::Error, "needs a rectangle transform"));
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
