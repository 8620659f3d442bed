/*
 * Checks how anchors, pivot, offsets and parents decide where a rectangle lies in the world. The
 * fixture's parent covers x 300 to 700 and y 900 to 1100, and the expected numbers follow from
 * those edges. Tests change the child or the parent and read back corners, positions and sizes,
 * with no canvas or frame step involved.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "WidgetFixture.h"

namespace Vessik::Engine::Widgets {
namespace {

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y;
}

class RectTransformTest : public WidgetFixture {
 protected:
  RectTransform& parent = MakeRect("Parent", nullptr, {500, 1000}, {400, 200});
  RectTransform& child = MakeRect("Child", &parent);
};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangle) {
  struct Case {
    // The size delta is added to the span between the anchors. With both anchors at one point it
    // is the size itself; stretched over the parent, (-20, -40) gives 400 - 20 = 380 by 200 - 40 =
    // 160.
    glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    glm::vec2 lowerLeft, size;  // world, pixels
  };
  for (Case c : {
           Case{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 975}, {100, 50}},
           Case{{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {310, 920}, {100, 50}},
           Case{{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {600, 1050}, {100, 50}},
           Case{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {310, 920}, {380, 160}},
           Case{{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {300, 1060}, {400, 30}},
       }) {
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchored);
    auto corners = child.WorldCorners();
    ExpectNear(glm::vec2(corners[0]), c.lowerLeft);
    ExpectNear(glm::vec2(corners[2] - corners[0]), c.size);
  }
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPlaceWhenTheParentResizes) {
  child.SetAnchors({1, 1}, {1, 1});
  child.SetAnchoredPosition({-10, -10});
  RectTransform& stretched = MakeRect("Stretched", &parent, {0, 0}, {0, 0});
  stretched.SetAnchors({0, 0}, {1, 1});
  RectTransform& grandchild = MakeRect("Grandchild", &stretched, {0, 0}, {10, 10});
  grandchild.SetAnchors({0, 0}, {0, 0});
  // The parent now covers x 100 to 900 and y 700 to 1300. The child stays 10 pixels in from the
  // upper-right corner, and the grandchild follows the stretched rectangle's lower-left corner to
  // (100, 700).
  parent.SetSizeDelta({800, 600});
  ExpectNear(child.AnchoredPosition(), {-10, -10});
  ExpectNear(glm::vec2(child.Position()), {500 + 400 - 10, 1000 + 300 - 10});
  ExpectNear(stretched.size(), {800, 600});
  ExpectNear(glm::vec2(grandchild.Position()), {100, 700});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndOffsets) {
  child.SetAnchors({0, 0}, {1, 0});
  // The anchors span the parent's width, so a width of 300 is stored as 300 - 400 = -100. They
  // have no span in height, so there the 40 is stored as it is.
  child.SetSizeAlong(RectTransform::Axis::Horizontal, 300);
  child.SetSizeAlong(RectTransform::Axis::Vertical, 40);
  ExpectNear(child.SizeDelta(), {-100, 40});
  ExpectNear(child.size(), {300, 40});
  // Offsets run from the anchors to the rectangle's own corners: the width is the full 400, the
  // height 52 - 12 = 40, and the lower edge lies at 900 + 12 = 912.
  child.SetOffsetMin({0, 12});
  child.SetOffsetMax({0, 52});
  ExpectNear(child.size(), {400, 40});
  ExpectNear(glm::vec2(child.WorldCorners()[0]), {300, 912});
}

TEST_F(RectTransformTest, NewParentKeepsTheAnchoredPositionUnlessTheWorldPoseStays) {
  RectTransform& other = MakeRect("Other", nullptr, {100, 100}, {50, 50});
  child.SetAnchors({0, 0}, {0, 0});
  child.SetAnchoredPosition({5, 5});
  // The other parent's lower-left corner is (75, 75), so the kept offset of 5 puts the child at
  // (80, 80). Moving back with the world pose kept must leave it there.
  child.SetParent(&other, false);
  ExpectNear(child.AnchoredPosition(), {5, 5});
  ExpectNear(glm::vec2(child.Position()), {80, 80});
  child.SetParent(&parent, true);
  ExpectNear(glm::vec2(child.Position()), {80, 80});
}

TEST_F(RectTransformTest, CopyKeepsTheAnchoredPositionUnderAnotherParent) {
  RectTransform& other = MakeRect("Other", nullptr, {100, 100}, {50, 50});
  child.SetAnchors({0, 0}, {0, 0});
  child.SetAnchoredPosition({5, 5});
  // The two parents differ in size, so a copied local position would show up as a different
  // anchored position.
  SceneObject& copy = Instantiate(child.Owner(), &other);
  auto& copied = static_cast<RectTransform&>(copy.transform());
  ExpectNear(copied.AnchoredPosition(), {5, 5});
  ExpectNear(copied.AnchorMin(), {0, 0});
}

TEST_F(RectTransformTest, ScreenPointsAreTestedAgainstTheRectangleAsItLiesOnScreen) {
  child.SetSizeDelta({100, 100});
  child.SetLocalAngles({0, 0, 45});
  // Turned by 45 degrees, the square reaches 50 × √2, about 70.7 pixels, above its centre, so y
  // 1069 is just inside.
  EXPECT_TRUE(child.ContainsScreenPoint({500, 1069}));   // the top corner of the diamond
  EXPECT_FALSE(child.ContainsScreenPoint({545, 1045}));  // the square's corner, turned away
  // A width scaled to 0 cannot be mapped back to local coordinates, so there is no local point to
  // return and nothing to hit.
  child.SetLocalScale({0, 1, 1});
  EXPECT_FALSE(child.ContainsScreenPoint({500, 1000}));
  EXPECT_FALSE(child.ScreenToLocal({500, 1000}).has_value());
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
