/*
 * Sends screen points through the canvas raycaster and checks which graphics they meet and in what
 * order. The tests lay out canvases and images with the WidgetFixture helpers, then compare the
 * topmost name from TopHitAt or the full list from HitsAt, which starts with the topmost.
 * Positions are offsets from the centre of a 1000 by 2000 pixel screen unless anchors are changed.
 * Sorting order ranks canvases, opening order breaks ties, and within a canvas the hierarchy
 * decides.
 */
#include "platform/ui/CanvasRaycaster.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"

namespace Vessik::Engine::Widgets {
namespace {

class CanvasRaycasterTest : public WidgetFixture {};

TEST_F(CanvasRaycasterTest, RegistersAsTheInterfaceRayCaster) {
  MakeCanvas("Canvas");
  // The list holds one entry after one canvas is made, so the raycaster comes with the canvas and
  // is not registered twice.
  const auto& all = game.game().Module<PointerRaycasters>().All();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_TRUE(all.front()->IsUI());
}

TEST_F(CanvasRaycasterTest, HigherOrderLiesOnTopAndEqualOrdersStackByOpening) {
  Canvas& low = MakeCanvas("Low", 5);
  Canvas& first = MakeCanvas("First", 10);
  Canvas& second = MakeCanvas("Second", 10);
  MakeImage("LowImage", *low.rectTransform());
  MakeImage("FirstImage", *first.rectTransform());
  MakeImage("SecondImage", *second.rectTransform());
  glm::vec2 centre(500, 1000);
  EXPECT_EQ(TopHitAt(centre), "SecondImage");
  auto hits = HitsAt(centre);
  ASSERT_EQ(hits.size(), 3u);
  // LowImage comes last although its canvas was made first: order 5 lies below both canvases of
  // order 10.
  EXPECT_EQ(hits[2].gameObject->name(), "LowImage");
  EXPECT_TRUE(hits[0].isUI);
  EXPECT_EQ(hits[0].sortingOrder, 10);
  EXPECT_GT(hits[0].depth, hits[1].depth);

  // Enabling again renews the opening order. First therefore passes Second, though neither sorting
  // order changed.
  first.SetEnabled(false);
  first.SetEnabled(true);
  EXPECT_EQ(TopHitAt(centre), "FirstImage");
  // The value is the same as before, but the call itself restacks the canvas above others of order
  // 10.
  second.SetSortingOrder(10);
  EXPECT_EQ(TopHitAt(centre), "SecondImage");
  low.SetSortingOrder(11);
  EXPECT_EQ(TopHitAt(centre), "LowImage");
}

TEST_F(CanvasRaycasterTest, DisabledCanvasIsNeverHit) {
  Canvas& canvas = MakeCanvas("Canvas");
  MakeImage("Image", *canvas.rectTransform());
  canvas.SetEnabled(false);
  EXPECT_TRUE(HitsAt({500, 1000}).empty());
  canvas.SetEnabled(true);
  Canvas& nested = MakeRect("Nested", canvas.rectTransform()).gameObject().AddComponent<Canvas>();
  MakeImage("Inner", nested.transform());
  // The nested canvas takes its own Inner out of the hits and leaves its parent's Image.
  // Deactivating the outer object below removes them all.
  nested.SetEnabled(false);
  EXPECT_EQ(TopHitAt({500, 1000}), "Image");
  canvas.gameObject().SetActive(false);
  EXPECT_TRUE(HitsAt({500, 1000}).empty());
}

TEST_F(CanvasRaycasterTest, LaterSiblingsAndChildrenLieOnTop) {
  Canvas& canvas = MakeCanvas("Canvas");
  // A child lies above its parent and a later sibling above an earlier one. At (600, 1000) Front,
  // spanning x 550 to 650, covers Back, and at (500, 1150) just Back reaches that high.
  Image& back = MakeImage("Back", *canvas.rectTransform(), {0, 0}, {400, 400});
  MakeImage("Child", back.transform(), {0, 0}, {50, 50});
  MakeImage("Front", *canvas.rectTransform(), {100, 0}, {100, 100});
  EXPECT_EQ(TopHitAt({500, 1000}), "Child");
  EXPECT_EQ(TopHitAt({600, 1000}), "Front");
  EXPECT_EQ(TopHitAt({500, 1150}), "Back");
  EXPECT_EQ(TopHitAt({100, 100}), "");
}

TEST_F(CanvasRaycasterTest, WhatStopsAHitAndWhatDoesNot) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& image = MakeImage("Image", *canvas.rectTransform());
  // An invisible graphic still catches the pointer. To let it through, raycastTarget has to be
  // cleared.
  image.color.a = 0;
  EXPECT_EQ(TopHitAt({500, 1000}), "Image");  // alpha does not matter
  image.raycastTarget = false;
  EXPECT_EQ(TopHitAt({500, 1000}), "");
  image.raycastTarget = true;
  // Scaled to zero, the image has no extent left, even at its own centre.
  image.transform().SetLocalScale({0, 0, 0});
  EXPECT_EQ(TopHitAt({500, 1000}), "");
  image.transform().SetLocalScale({2, 2, 1});
  // At scale 2 the reach doubles: 90 pixels from the centre correspond to 45 local units.
  EXPECT_EQ(TopHitAt({590, 1000}), "Image");  // world scale counts
  auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
  group.alpha = 0;
  EXPECT_EQ(TopHitAt({500, 1000}), "Image");
  // The group's alpha did not matter above, but this flag stops hits on the graphics beneath it,
  // whatever their own raycastTarget says.
  group.blocksRaycasts = false;
  EXPECT_EQ(TopHitAt({500, 1000}), "");
}

TEST_F(CanvasRaycasterTest, RectMaskClipsWhatLiesOutsideIt) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& viewport = MakeRect("Viewport", canvas.rectTransform(), {0, 0}, {100, 100});
  // The mask cuts hits to the viewport's own rectangle, y 950 to 1050, although the content
  // reaches 200 pixels either way from the centre.
  viewport.gameObject().AddComponent<RectMask>();
  MakeImage("Content", viewport, {0, 0}, {100, 400});
  EXPECT_EQ(TopHitAt({500, 1040}), "Content");
  EXPECT_EQ(TopHitAt({500, 1100}), "");
}

TEST_F(CanvasRaycasterTest, ScaledCanvasHitsInScreenPixels) {
  Canvas& canvas = MakeCanvas("Canvas");
  canvas.fixedScaleFactor = 2;
  RectTransform& corner = MakeRect("Corner", canvas.rectTransform());
  corner.SetAnchors({0, 0}, {0, 0});
  // Anchored to the lower left, the rectangle centres on 50 units × 2 = 100 pixels. With 210 just
  // past its right edge at 200, the test shows that points are compared in pixels and not in
  // canvas units.
  corner.SetAnchoredPosition({50, 50});
  corner.gameObject().AddComponent<Image>();
  EXPECT_EQ(TopHitAt({10, 10}), "Corner");
  EXPECT_EQ(TopHitAt({190, 190}), "Corner");
  EXPECT_EQ(TopHitAt({210, 190}), "");
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
