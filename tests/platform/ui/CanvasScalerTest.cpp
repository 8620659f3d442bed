/*
 * Checks the scale a canvas scaler computes from the screen size and its reference resolution, and
 * that a canvas takes that scale over. The first test asks the scaler directly with a table of
 * screens; the second goes through a canvas fitted to the screen.
 */
#include "platform/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"

namespace Vessik::Engine::Widgets {
namespace {

class CanvasScalerTest : public WidgetFixture {};

TEST_F(CanvasScalerTest, ScaleFactorBlendsWidthAndHeightLogarithmically) {
  struct Case {
    glm::vec2 screen;
    float match;
    float expected;
  };
  auto& scaler = MakeRect("Canvas", nullptr).Owner().Add<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  // A blend of 0 follows the width and 1 the height. In between, the logarithms of both ratios are
  // mixed: for 1080x2340 the ratios are 1 and 1.21875, and 0.5 gives √1.21875 = 1.10397, where a
  // plain average would give 1.10938.
  for (Case c : {Case{{1080, 1920}, 0.0f, 1.0f}, Case{{1080, 1920}, 1.0f, 1.0f}, Case{{540, 960}, 0.5f, 0.5f},
                 Case{{1080, 2340}, 0.0f, 1.0f}, Case{{1080, 2340}, 1.0f, 1.21875f}, Case{{1080, 2340}, 0.5f, 1.10397f},
                 Case{{2160, 1920}, 0.5f, 1.41421f}, Case{{720, 1280}, 0.3f, 0.66667f}}) {
    scaler.widthHeightBlend = c.match;
    EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y << " at " << c.match;
  }
}

TEST_F(CanvasScalerTest, CanvasTakesTheScaleOfItsScaler) {
  Screen::State().SetSize(1080, 2340);
  Canvas& canvas = MakeCanvas("Canvas");
  auto& scaler = canvas.Owner().Add<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  scaler.widthHeightBlend = 1;
  // Fitting again applies the scaler set up after the canvas was made. By height the scale is 2340
  // / 1920 = 1.21875, so the canvas is 1920 units high.
  canvas.FitToScreen();
  EXPECT_NEAR(canvas.Rectangle()->size().y, 1920.0f, 1e-3f);
  EXPECT_NEAR(canvas.Rectangle()->LocalScale().x, 1.21875f, 1e-5f);
  // Without an active scaler the canvas falls back to its fixed factor.
  scaler.SetEnabled(false);
  canvas.fixedScaleFactor = 2;
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
