/*
 * Asks what lies under a screen point and checks which interface element is found on top.
 * WidgetFixture builds the canvases and images and supplies TopHitAt, which gives the name of the
 * topmost hit or an empty one, and HitsAt, which gives all hits from the top down. The points are
 * screen pixels on a 1000 by 2000 screen, so (500, 1000) is the centre, where elements without an
 * offset lie. Order between canvases is decided first by sorting order and then by which was
 * opened last.
 */
#include "platform/ui/CanvasPicker.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"

namespace Vessik::Engine::Widgets {
namespace {

class CanvasPickerTest : public WidgetFixture {};

TEST_F(CanvasPickerTest, RegistersAsTheInterfaceRayCaster) {
  MakeCanvas("Canvas");
  // Making a canvas is enough to register a picker with the game; the test adds none itself.
  const auto& all = game.game().Module<PointerPickers>().All();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_TRUE(all.front()->IsUI());
}

TEST_F(CanvasPickerTest, HigherOrderLiesOnTopAndEqualOrdersStackByOpening) {
  Canvas& low = MakeCanvas("Low", 5);
  Canvas& first = MakeCanvas("First", 10);
  Canvas& second = MakeCanvas("Second", 10);
  MakeImage("LowImage", *low.Rectangle());
  MakeImage("FirstImage", *first.Rectangle());
  MakeImage("SecondImage", *second.Rectangle());
  glm::vec2 centre(500, 1000);
  EXPECT_EQ(TopHitAt(centre), "SecondImage");
  auto hits = HitsAt(centre);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[2].object->Name(), "LowImage");
  EXPECT_TRUE(hits[0].isUI);
  EXPECT_EQ(hits[0].sortingOrder, 10);
  // First and Second share order 10, so depth has to tell them apart, and the later canvas gets
  // the greater one.
  EXPECT_GT(hits[0].depth, hits[1].depth);

  // Switching a canvas off and on counts as opening it again, which puts it above its equals.
  first.SetEnabled(false);
  first.SetEnabled(true);
  EXPECT_EQ(TopHitAt(centre), "FirstImage");
  // Setting the order it already has still moves the canvas to the top of that order.
  second.SetSortingOrder(10);
  EXPECT_EQ(TopHitAt(centre), "SecondImage");
  low.SetSortingOrder(11);
  EXPECT_EQ(TopHitAt(centre), "LowImage");
}

TEST_F(CanvasPickerTest, DisabledCanvasIsNeverHit) {
  Canvas& canvas = MakeCanvas("Canvas");
  MakeImage("Image", *canvas.Rectangle());
  canvas.SetEnabled(false);
  EXPECT_TRUE(HitsAt({500, 1000}).empty());
  canvas.SetEnabled(true);
  Canvas& nested = MakeRect("Nested", canvas.Rectangle()).Owner().Add<Canvas>();
  MakeImage("Inner", nested.transform());
  // Switching off a nested canvas hides just what lies under it. The image on the outer canvas is
  // still hit.
  nested.SetEnabled(false);
  EXPECT_EQ(TopHitAt({500, 1000}), "Image");
  canvas.Owner().SetActive(false);
  EXPECT_TRUE(HitsAt({500, 1000}).empty());
}

TEST_F(CanvasPickerTest, LaterSiblingsAndChildrenLieOnTop) {
  Canvas& canvas = MakeCanvas("Canvas");
  // Back covers x 300 to 700 and y 800 to 1200, Child x 475 to 525, and Front x 550 to 650. Each
  // point below is chosen to lie in a different set of these.
  Image& back = MakeImage("Back", *canvas.Rectangle(), {0, 0}, {400, 400});
  MakeImage("Child", back.transform(), {0, 0}, {50, 50});
  MakeImage("Front", *canvas.Rectangle(), {100, 0}, {100, 100});
  EXPECT_EQ(TopHitAt({500, 1000}), "Child");
  EXPECT_EQ(TopHitAt({600, 1000}), "Front");
  EXPECT_EQ(TopHitAt({500, 1150}), "Back");
  EXPECT_EQ(TopHitAt({100, 100}), "");
}

TEST_F(CanvasPickerTest, WhatStopsAHitAndWhatDoesNot) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& image = MakeImage("Image", *canvas.Rectangle());
  image.color.a = 0;
  EXPECT_EQ(TopHitAt({500, 1000}), "Image");  // alpha does not matter
  image.takesPointer = false;
  EXPECT_EQ(TopHitAt({500, 1000}), "");
  image.takesPointer = true;
  // A scale of zero leaves no area to hit.
  image.transform().SetLocalScale({0, 0, 0});
  EXPECT_EQ(TopHitAt({500, 1000}), "");
  image.transform().SetLocalScale({2, 2, 1});
  // The point is 90 pixels from the centre, which is 45 in the image's own units at scale 2.
  EXPECT_EQ(TopHitAt({590, 1000}), "Image");  // world scale counts
  auto& group = canvas.Owner().Add<CanvasGroup>();
  group.alpha = 0;
  EXPECT_EQ(TopHitAt({500, 1000}), "Image");
  // Unlike alpha, this flag on the group takes everything below it out of the search.
  group.takesPointer = false;
  EXPECT_EQ(TopHitAt({500, 1000}), "");
}

TEST_F(CanvasPickerTest, RectMaskClipsWhatLiesOutsideIt) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& viewport = MakeRect("Viewport", canvas.Rectangle(), {0, 0}, {100, 100});
  viewport.Owner().Add<RectMask>();
  // The content spans y 800 to 1200, but the mask lets through 950 to 1050 only. So 1040 hits,
  // while 1100 is inside the content and still misses.
  MakeImage("Content", viewport, {0, 0}, {100, 400});
  EXPECT_EQ(TopHitAt({500, 1040}), "Content");
  EXPECT_EQ(TopHitAt({500, 1100}), "");
}

TEST_F(CanvasPickerTest, ScaledCanvasHitsInScreenPixels) {
  Canvas& canvas = MakeCanvas("Canvas");
  canvas.fixedScaleFactor = 2;
  RectTransform& corner = MakeRect("Corner", canvas.Rectangle());
  corner.SetAnchors({0, 0}, {0, 0});
  // The centre is 50 units from the lower left corner, or 100 pixels at scale 2. The hits at 10
  // and 190 and the miss at 210 fit a square from 0 to 200 pixels.
  corner.SetAnchoredPosition({50, 50});
  corner.Owner().Add<Image>();
  EXPECT_EQ(TopHitAt({10, 10}), "Corner");
  EXPECT_EQ(TopHitAt({190, 190}), "Corner");
  EXPECT_EQ(TopHitAt({210, 190}), "");
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
