// The window's renderer, drawing into a real window (ctest runs these under
// a virtual display). Pictures are read back from the window and checked by
// their pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteDrawings.h"
#include "platform/render/WindowRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/StandInLevel.h"
#include "support/StandInMeshes.h"
#include "support/TestGame.h"

namespace Vessik::Engine::Render {
namespace {

using Widgets::Image;
using Widgets::RectTransform;

// An empty windowed game with the authored assets (the sprite drawings among them).
Testing::TestGameOptions Windowed() {
  Testing::TestGameOptions options;
  options.windowed = true;
  return options;
}

// The plain mean of the channels, with no weighting for the eye and alpha left out: pure blue
// counts as 1/3, the same as pure red.
float Brightness(const Color& c) { return (c.r + c.g + c.b) / 3; }

// Each test builds a scene with the factories below, steps frames so that it is laid out, then
// reads pixels with Shot() and At(). Many tests change a field and call Shot() again without
// stepping, so they rely on a capture drawing the scene as it stands at that moment.
class WindowRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!harness.HasWindow()) GTEST_SKIP() << "no window: " << harness.WindowError();
    // Loaded here because MakeImage looks sprites up in the current SpriteDrawings, which come
    // with the assets.
    harness.game().LoadAssets();
  }

  // The unchecked cast relies on SetUp having skipped every run without a window. Inside the body,
  // Renderer before the :: still names the class, as that lookup ignores functions.
  WindowRenderer& Renderer() { return static_cast<WindowRenderer&>(Renderer::Of(harness.game())); }
  Picture Shot() {
    Picture picture;
    Renderer().Capture(picture);
    return picture;
  }
  // A screen point (pixels from the lower-left) in a picture.
  static Color At(const Picture& picture, glm::vec2 screen) {
    // Screen rows count up from the bottom and picture rows down from the top, hence the flip: in
    // a picture 960 high, screen y 0 reads row 959 and y 480 reads row 479.
    return picture.At(static_cast<int>(screen.x), picture.height - 1 - static_cast<int>(screen.y));
  }
  static Camera& MakeCamera(glm::vec3 position, glm::vec3 target, Color clear) {
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    // The position comes before Face, since the direction to the target depends on where the
    // camera stands.
    camera.transform().SetPosition(position);
    camera.transform().Face(target);
    camera.clearColor = clear;
    return camera;
  }
  // The scale works as the ball's diameter: a ball of scale 2 reaches 1 unit from its centre,
  // which the outline tests use to find its edge. The mesh is white so that the renderer's colour
  // alone tints it.
  static MeshRenderer& MakeBall(glm::vec3 position, float scale, Color color) {
    auto& object = SceneObject::Create("Ball");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(glm::vec3(scale));
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = Testing::MakeStandInMesh(Testing::StandInShape::Sphere, Color::White());
    renderer.color = color;
    return renderer;
  }
  RectTransform& MakeCanvas() {
    // The RectTransform is handed over at creation, which is what makes the cast two lines down
    // valid.
    auto& object = SceneObject::Create("Canvas", std::make_unique<RectTransform>());
    object.Add<Widgets::Canvas>();
    return static_cast<RectTransform&>(object.transform());
  }
  static RectTransform& MakeRect(RectTransform& parent, glm::vec2 lowerLeft, glm::vec2 size) {
    auto& rect = static_cast<RectTransform&>(SceneObject::Create("Element", std::make_unique<RectTransform>(), &parent).transform());
    // With both anchors and the pivot at the lower left, the size delta is the size itself and the
    // anchored position is the lower-left corner. A rectangle at (20, 20) of size 100 by 100
    // therefore has its middle at pixel (70, 70).
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(lowerLeft);
    return rect;
  }
  Image& MakeImage(RectTransform& canvas, glm::vec2 lowerLeft, glm::vec2 size, Color color, const std::string& sprite = "") {
    auto& image = MakeRect(canvas, lowerLeft, size).Owner().Add<Image>();
    image.color = color;
    if (!sprite.empty()) image.sprite = SpriteDrawings::Current()->SpriteNamed(sprite);
    return image;
  }

  Testing::TestGame harness{Windowed()};
};

TEST_F(WindowRendererTest, TheWindowIsPhoneShapedAndSizesTheScreen) {
  EXPECT_EQ(Screen::Width(), 540);
  EXPECT_EQ(Screen::Height(), 960);
  EXPECT_GT(Screen::Density(), 0);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 540, 960));
  Renderer().TheWindow().SetSize(400, 700);
  // A window system may apply a new size some time after it is asked, so several frames pass
  // before the screen is read.
  harness.StepFrames(10);
  EXPECT_EQ(Screen::Width(), 400);
  EXPECT_EQ(Screen::Height(), 700);
  EXPECT_EQ(Shot().width, 400);
}

TEST_F(WindowRendererTest, CamerasClearTheirViewportsInDrawOrder) {
  // Created first but drawn second because of its draw order. Its viewport starts at x 270, so the
  // point at x 440 would come out red if creation order decided, while x 100 belongs to the other
  // camera alone.
  auto& right = MakeCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 1, 1});
  right.viewport = {0.5f, 0, 0.5f, 1};
  right.drawOrder = 1;
  MakeCamera({0, 0, -5}, {0, 0, 0}, {1, 0, 0, 1});
  harness.StepFrames(1);
  Picture picture = Shot();
  EXPECT_EQ(At(picture, {100, 480}), Color(1, 0, 0, 1));
  EXPECT_EQ(At(picture, {440, 480}), Color(0, 0, 1, 1));

  // With a clear alpha of 0 the camera leaves the colours already in its viewport, so the red of
  // the full-window camera shows through.
  right.clearColor.a = 0;  // draws over the camera before it
  EXPECT_EQ(At(Shot(), {440, 480}), Color(1, 0, 0, 1));
}

TEST_F(WindowRendererTest, ACameraOverCanvasesDrawsAfterThoseUpToItsOrderAndUnderTheRest) {
  auto& low = MakeCanvas();
  low.Owner().Get<Widgets::Canvas>()->SetSortingOrder(5);
  MakeImage(low, {0, 0}, {540, 960}, {0, 1, 0, 1});
  auto& high = MakeCanvas();
  high.Owner().Get<Widgets::Canvas>()->SetSortingOrder(10);
  // This image spans x 200 to 300 and y 400 to 500, so (250, 450) lies in both canvases and (20,
  // 20) only in the low one.
  MakeImage(high, {200, 400}, {100, 100}, {0, 0, 1, 1});
  auto& camera = MakeCamera({0, 0, -5}, {0, 0, 0}, {1, 0, 0, 1});
  harness.StepFrames(1);
  EXPECT_EQ(At(Shot(), {20, 20}), Color(0, 1, 0, 1));  // under every canvas

  // The limit is inclusive: a value equal to the low canvas's order puts the camera's red clear
  // over it, while the canvas at 10 is still drawn on top.
  camera.overCanvasesUpTo = 5;
  Picture picture = Shot();
  EXPECT_EQ(At(picture, {20, 20}), Color(1, 0, 0, 1));
  EXPECT_EQ(At(picture, {250, 450}), Color(0, 0, 1, 1));
  camera.overCanvasesUpTo = 10;
  EXPECT_EQ(At(Shot(), {250, 450}), Color(1, 0, 0, 1));
}

TEST_F(WindowRendererTest, LitMeshShowsLightAndShadeAndKeepsToItsCamerasLayers) {
  auto& camera = MakeCamera({0, 0, -6}, {0, 0, 0}, Color::Black());
  auto& ball = MakeBall({0, 0, 0}, 3, {1, 0.2f, 0.2f, 1});
  harness.StepFrames(1);
  Picture picture = Shot();
  glm::vec2 centre = glm::vec2(camera.WorldToScreen({0, 0, 0}));
  // This point and the next lie 1.3 units from the centre, inside the ball's radius of 1.5, so
  // both land on the ball and not on the black around it.
  glm::vec2 top = glm::vec2(camera.WorldToScreen({0, 1.2f, -0.5f}));
  glm::vec2 bottom = glm::vec2(camera.WorldToScreen({0, -1.2f, -0.5f}));
  Color middle = At(picture, centre);
  EXPECT_GT(middle.r, 0.5f);
  EXPECT_LT(middle.g, middle.r * 0.6f);
  EXPECT_GT(Brightness(At(picture, top)), Brightness(At(picture, bottom)) + 0.1f);  // lit from above

  ball.Owner().SetLayer(3);
  // A mask with every bit set except that of layer 3, the layer the ball has just moved to.
  camera.layerMask = ~(1 << 3);
  EXPECT_EQ(At(Shot(), centre), Color::Black());
}

TEST_F(WindowRendererTest, AMeshWoundEitherWayShowsItsFront) {
  auto& camera = MakeCamera({0, 0, -6}, {0, 0, 0}, Color::Black());
  auto& ball = MakeBall({0, 0, 0}, 3, {1, 0.2f, 0.2f, 1});
  auto flipped = std::make_shared<Mesh>(*ball.mesh);
  // Swapping two corners of each triangle, (a, b, c) to (a, c, b), reverses its winding and leaves
  // the vertices alone. It works on a copy, so the ball's first mesh stays intact for the
  // comparison.
  for (std::size_t i = 0; i + 2 < flipped->indices.size(); i += 3) std::swap(flipped->indices[i + 1], flipped->indices[i + 2]);
  harness.StepFrames(1);
  glm::vec2 centre = glm::vec2(camera.WorldToScreen({0, 0, 0}));
  Color asBuilt = At(Shot(), centre);
  ball.mesh = flipped;
  EXPECT_EQ(At(Shot(), centre), asBuilt);
  // Without this check, two black pictures would pass the equality above.
  EXPECT_GT(asBuilt.r, 0.5f);
}

TEST_F(WindowRendererTest, OutlineRingsTheSilhouetteWhileEnabled) {
  auto& camera = MakeCamera({0, 0, -6}, {0, 0, 0}, Color::Black());
  camera.orthographic = true;
  // 960 rows show 4 units, so a unit is 240 pixels. Without perspective the silhouette's top is
  // exactly at y 1, and the pixel offsets below can be measured from it: 4 is within the 8-pixel
  // line, 14 is past it.
  camera.halfHeight = 2;
  auto& ball = MakeBall({0, 0, 0}, 2, Color::White());
  auto& outline = ball.Owner().Add<Outline>();
  outline.color = {0, 1, 0, 1};
  outline.fillColor = Color::Clear();
  outline.lineWidth = 8;
  harness.StepFrames(1);
  glm::vec2 edge = glm::vec2(camera.WorldToScreen({0, 1, 0}));  // the top of the silhouette
  Picture picture = Shot();
  EXPECT_EQ(At(picture, edge + glm::vec2(0, 4)), Color(0, 1, 0, 1));
  EXPECT_EQ(At(picture, edge + glm::vec2(0, 14)), Color::Black());
  EXPECT_GT(Brightness(At(picture, edge - glm::vec2(0, 20))), 0.3f);  // the ball itself is not covered

  outline.SetEnabled(false);
  EXPECT_EQ(At(Shot(), edge + glm::vec2(0, 4)), Color::Black());
}

TEST_F(WindowRendererTest, OutlinePassesDrawTheLineInViewAndBehindNearerMeshesAtTheirOwnWidths) {
  auto& camera = MakeCamera({0, 0, -10}, {0, 0, 0}, Color::Black());
  camera.orthographic = true;
  camera.halfHeight = 2;
  auto& ball = MakeBall({0, 0, 0}, 2, Color::White());
  // Nearer to the camera and centred on the first ball's top edge, it covers the line there. The
  // left edge point at (-1, 0) is about 1.41 from its centre, outside its radius of 1, and so
  // stays in view.
  MakeBall({0, 1, -4}, 2, {0, 0, 1, 1}).groundShadow = false;  // hides the top of the line
  auto& outline = ball.Owner().Add<Outline>();
  outline.color = {0, 1, 0, 1};
  outline.fillColor = Color::Clear();
  outline.lineWidth = 8;
  // The front pass draws the line where it is in view and the back pass where a nearer mesh hides
  // it. With only the front one on, the covered top must not be green.
  outline.back.on = false;
  harness.StepFrames(1);
  glm::vec2 hidden = glm::vec2(camera.WorldToScreen({0, 1, 0})) + glm::vec2(0, 4);
  glm::vec2 side = glm::vec2(camera.WorldToScreen({-1, 0, 0}));
  const Color green(0, 1, 0, 1);
  EXPECT_NE(At(Shot(), hidden), green);
  EXPECT_EQ(At(Shot(), side - glm::vec2(4, 0)), green);

  outline.back.on = true;
  EXPECT_EQ(At(Shot(), hidden), green);

  outline.front.dilateShift = 2;
  Picture wide = Shot();
  // Twelve pixels out is past the line's original 8, so green here shows the front line has
  // widened. The edge is 30 pixels from the window's side, which leaves the point inside the
  // picture.
  EXPECT_EQ(At(wide, side - glm::vec2(12, 0)), green);
  EXPECT_NE(At(wide, hidden + glm::vec2(0, 8)), green);  // the back pass keeps its width

  outline.front.on = false;
  EXPECT_EQ(At(Shot(), side - glm::vec2(4, 0)), Color::Black());
}

TEST_F(WindowRendererTest, ShadowBlobDarkensTheGroundUnderAToy) {
  auto& camera = MakeCamera({0, 6, -6}, {0, 0, 0}, Color::Black());
  auto& ground = SceneObject::Create("Ground");
  // With a height of 1 and its centre at -0.5, the floor has its top at y 0, the height of the
  // point that is measured.
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.transform().SetLocalScale({20, 1, 20});
  auto& floor = ground.Add<MeshRenderer>();
  floor.mesh = Testing::MakeStandInMesh(Testing::StandInShape::Box, Color::White());
  floor.groundShadow = false;
  // The ball hangs clear of the floor, and the camera looks down at 45 degrees, so its line of
  // sight to the origin passes about 0.92 from the ball's centre. That is more than the radius of
  // 0.5, so the pixel shows floor and not ball.
  auto& ball = MakeBall({0, 1.3f, 0}, 1, Color::White());
  harness.StepFrames(1);
  glm::vec2 below = glm::vec2(camera.WorldToScreen({0, 0, 0}));
  float shaded = Brightness(At(Shot(), below));
  // Only this flag changes between the two shots, so the difference in brightness is the shadow's
  // alone.
  ball.groundShadow = false;
  float plain = Brightness(At(Shot(), below));
  EXPECT_GT(plain - shaded, 0.08f);
}

TEST_F(WindowRendererTest, ImagesShowTheirDrawingsFillsAndGroupAlpha) {
  auto& canvas = MakeCanvas();
  MakeImage(canvas, {20, 20}, {100, 100}, {1, 0, 0, 1});
  MakeImage(canvas, {140, 20}, {200, 200}, {0, 1, 0, 1}, "circle");
  auto& half = MakeImage(canvas, {360, 20}, {160, 100}, {0, 0, 1, 1});
  half.fillStyle = Image::Fill::Horizontal;
  // Half of 160 pixels from x 360 ends the fill at x 440, between the two points checked at 380
  // and 500.
  half.SetFillAmount(0.5f);
  auto& quarter = MakeImage(canvas, {20, 260}, {200, 200}, {1, 1, 0, 1});
  quarter.fillStyle = Image::Fill::Radial;
  quarter.SetFillAmount(0.25f);
  auto& panel = MakeImage(canvas, {240, 260}, {280, 120}, Color::White(), "panel");
  panel.nineSlice = true;
  auto& faded = MakeImage(canvas, {20, 500}, {100, 100}, Color::White());
  // White at half alpha over the black background gives 0.5; the tolerance leaves room for
  // rounding to 8-bit channels.
  faded.Owner().Add<Widgets::CanvasGroup>().alpha = 0.5f;
  harness.StepFrames(1);
  Picture picture = Shot();

  EXPECT_EQ(At(picture, {70, 70}), Color(1, 0, 0, 1));
  EXPECT_EQ(At(picture, {240, 120}), Color(0, 1, 0, 1));
  EXPECT_EQ(At(picture, {145, 25}), Color::Black());  // outside the round drawing
  EXPECT_EQ(At(picture, {380, 70}), Color(0, 0, 1, 1));
  EXPECT_EQ(At(picture, {500, 70}), Color::Black());  // beyond the fill
  EXPECT_EQ(At(picture, {170, 410}), Color(1, 1, 0, 1));  // first quarter, clockwise from the top
  EXPECT_EQ(At(picture, {70, 410}), Color::Black());
  EXPECT_GT(Brightness(At(picture, {380, 320})), 0.85f);  // the panel's stretched middle
  EXPECT_LT(Brightness(At(picture, {241, 261})), 0.2f);   // its rounded corner
  EXPECT_NEAR(At(picture, {70, 550}).r, 0.5f, 0.02f);
}

TEST_F(WindowRendererTest, AnUnknownSpriteIsAPlainRectangleAndOneWarning) {
  auto& canvas = MakeCanvas();
  MakeImage(canvas, {20, 20}, {100, 100}, {1, 1, 0, 1}, "no_such_sprite");
  // A second image with the same missing name, drawn over several frames: the warning must come
  // once for the name, not for each image or frame.
  MakeImage(canvas, {200, 20}, {100, 100}, {0, 1, 1, 1}, "no_such_sprite");
  harness.StepFrames(3);
  Picture picture = Shot();
  EXPECT_EQ(At(picture, {70, 70}), Color(1, 1, 0, 1));
  EXPECT_EQ(At(picture, {250, 70}), Color(0, 1, 1, 1));
  EXPECT_EQ(harness.logs().Count(LogLevel::Warning, "no_such_sprite"), 1);
}

TEST_F(WindowRendererTest, TextIsDrawnWhereItsLayoutPutsIt) {
  auto& canvas = MakeCanvas();
  // A white backdrop, so that any dark pixel in the text's box belongs to a glyph.
  MakeImage(canvas, {0, 0}, {540, 960}, Color::White());
  auto& rect = MakeRect(canvas, {40, 400}, {460, 120});
  auto& text = rect.Owner().Add<Widgets::Text>();
  text.text = "HIH";
  text.fontSize = 80;
  text.color = Color::Black();
  text.alignment = Widgets::Alignment::Left;
  harness.StepFrames(1);
  Picture picture = Shot();
  const float width = text.PreferredWidth();
  // Guards the count below: with a width near zero the split between inside and beyond would mean
  // nothing.
  ASSERT_GT(width, 100);
  int inside = 0, beyond = 0;
  for (int y = 400; y < 520; ++y) {
    for (int x = 40; x < 500; ++x) {
      // Only dark pixels are counted. Those up to the measured width, plus 2 pixels for soft glyph
      // edges, are inside; a single one further right means drawing and layout disagree.
      if (Brightness(At(picture, glm::vec2(x, y))) > 0.5f) continue;
      (x < 40 + width + 2 ? inside : beyond)++;
    }
  }
  EXPECT_GT(inside, 1500);
  EXPECT_EQ(beyond, 0);
}

TEST_F(WindowRendererTest, ParticlesShowWhilePlaying) {
  MakeCamera({0, 0, -6}, {0, 0, 0}, Color::Black());
  auto& effect = SceneObject::Create("Sparks").Add<Widgets::ParticleEffect>();
  effect.loop = true;
  effect.startSize = 1;
  effect.gravity = 0;
  harness.StepFrames(20);
  auto lit = [&] {
    Picture picture = Shot();
    int count = 0;
    // Four bytes make a pixel, so i stops at each red byte; a value above 40 of 255 counts as lit.
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) count += picture.pixels[i] > 40;
    return count;
  };
  EXPECT_GT(lit(), 500);
  effect.Stop();
  // No frame is stepped after Stop(), so particles already in flight must vanish at once, not fade
  // out.
  EXPECT_EQ(lit(), 0);
}

TEST_F(WindowRendererTest, EachSharedMeshIsUploadedOnce) {
  Testing::BuildStandInLevel({.kinds = 40, .perKind = 3});
  harness.StepFrames(2);
  // The level holds 120 toys, so uploading per object rather than per mesh would give a far higher
  // count, and so would uploading again in the second frame.
  EXPECT_EQ(Renderer().MeshesUploaded(), 41u);  // the 40 kinds and the one box of the ground, walls and rack
  EXPECT_EQ(Renderer().FramesShown(), 2);
}

TEST_F(WindowRendererTest, EachMeshsCopiesAreOneDrawAFrame) {
  Testing::BuildStandInLevel({.kinds = 40, .perKind = 3});
  harness.StepFrames(1);
  EXPECT_EQ(Renderer().MeshDrawsLastFrame(), 41u);  // the 40 kinds and the one box of the ground, walls and rack
}

TEST_F(WindowRendererTest, CopiesOfOneMeshShowTheirOwnPlacesAndColoursAndTranslucentOnesBlendInOrder) {
  auto& camera = MakeCamera({0, 0, -10}, {0, 0, 0}, Color::Black());
  camera.orthographic = true;
  camera.halfHeight = 3;
  auto& red = MakeBall({-1.5f, 0, 0}, 1.5f, {1, 0, 0, 1});
  auto& blue = MakeBall({1.5f, 0, 0}, 1.5f, {0, 0, 1, 1});
  // Copies are drawn together only when they share the same mesh object, so all three balls are
  // given the red one's.
  blue.mesh = red.mesh;
  auto& glass = MakeBall({-1.5f, 0, -2}, 1, {0, 1, 0, 0.5f});
  glass.mesh = red.mesh;
  harness.StepFrames(1);
  Picture picture = Shot();
  // At 0.6 above the centre this is still on the red ball, of radius 0.75, but clear of the glass,
  // of radius 0.5, so it shows red unblended.
  Color left = At(picture, glm::vec2(camera.WorldToScreen({-1.5f, 0.6f, 0})));
  Color right = At(picture, glm::vec2(camera.WorldToScreen({1.5f, 0, 0})));
  Color both = At(picture, glm::vec2(camera.WorldToScreen({-1.5f, 0, 0})));
  EXPECT_GT(left.r, 0.5f);
  EXPECT_LT(left.b, 0.2f);
  EXPECT_GT(right.b, 0.5f);
  EXPECT_LT(right.r, 0.2f);
  EXPECT_GT(both.g, 0.2f);  // the green glass in front, blended over the red ball
  EXPECT_GT(both.r, 0.2f);
  // Three balls share one mesh but take two draws: the translucent one has to follow the opaque
  // ones to blend over what they left.
  EXPECT_EQ(Renderer().MeshDrawsLastFrame(), 2u);  // the opaque pair, then the glass
}

}  // namespace
}  // namespace Vessik::Engine::Render
