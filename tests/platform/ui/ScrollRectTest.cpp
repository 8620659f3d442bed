/*
 * Drags and flings scroll views on a canvas and checks where their content ends up. MakeView
 * builds a clipped view with content flush to its top, and Drag plays a whole gesture through the
 * pointer handlers, stepping one frame per move so that the view's own updates run in between.
 * HandingScrollRect adds a nested case, in which a gesture goes either to the view itself or to
 * the one around it.
 */
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "WidgetFixture.h"
#include "platform/ui/RectMask.h"

namespace Vessik::Engine::Widgets {
namespace {

// A view that hands drags across its own axis to the view around it.
class HandingScrollRect : public ScrollRect {
 public:
  // The choice is made once, from the first movement, and holds for the whole gesture, so the
  // outer view gets a matching start, moves and end. A movement of (-10, 1) is handed over when
  // this view does not scroll sideways; an exact diagonal stays here.
  void OnDragStart(PointerEvent& eventData) override {
    handing = parentView && !horizontal && std::abs(eventData.delta.x) > std::abs(eventData.delta.y);
    if (handing) {
      parentView->OnDragStart(eventData);
    } else {
      ScrollRect::OnDragStart(eventData);
    }
  }
  void OnDrag(PointerEvent& eventData) override {
    if (handing) {
      parentView->OnDrag(eventData);
    } else {
      ScrollRect::OnDrag(eventData);
    }
  }
  void OnDragEnd(PointerEvent& eventData) override {
    if (handing) {
      parentView->OnDragEnd(eventData);
    } else {
      ScrollRect::OnDragEnd(eventData);
    }
    handing = false;
  }

  // While this is empty, drags across the axis stay with this view.
  ObjectRef<ScrollRect> parentView;

 private:
  bool handing = false;
};

class ScrollRectTest : public WidgetFixture {
 protected:
  Canvas& canvas = MakeCanvas("Canvas");

  // A view 200 × 200 at the screen's centre whose content starts flush with its top.
  template <typename View = ScrollRect>
  View& MakeView(const std::string& name, Transform& parent, glm::vec2 contentSize) {
    RectTransform& viewport = MakeRect(name, &parent, {0, 0}, {200, 200});
    viewport.Owner().Add<RectMask>();
    RectTransform& content = MakeRect(name + "Content", &viewport, {0, 0}, contentSize);
    // Anchor and pivot both sit at the top centre, so an anchored y of 0 means the top edges meet,
    // and y grows as the content scrolls up. The range is the content's height less the view's
    // 200.
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    auto& view = viewport.Owner().Add<View>();
    view.content = &content;
    view.viewport = &viewport;
    return view;
  }
  // Drags from the centre by `step` pixels a frame for `frames` frames.
  static void Drag(ScrollRect& view, glm::vec2 step, int frames, Testing::TestGame& game) {
    PointerEvent data = PointerAt({500, 1000});
    // Must be set before OnDragStart, because HandingScrollRect picks the receiver from it.
    data.delta = step;
    view.OnPointerDown(data);
    view.OnDragStart(data);
    for (int i = 1; i <= frames; ++i) {
      // The position is worked out from the start and not added up, so after 10 frames of (3, 10)
      // the pointer is exactly (30, 100) away.
      data.position = glm::vec2(500, 1000) + step * static_cast<float>(i);
      view.OnDrag(data);
      game.StepFrames(1);
    }
    view.OnDragEnd(data);
  }
};

TEST_F(ScrollRectTest, DragMovesTheContentWithinItsRange) {
  ScrollRect& view = MakeView("View", *canvas.Rectangle(), {200, 600});
  view.inertia = false;
  // The content is as wide as the view, so the 30 pixels sideways have no room. In height the
  // range is 600 - 200 = 400, which the next drag, asking for 100 + 500, runs into.
  Drag(view, {3, 10}, 10, game);
  EXPECT_EQ(view.content->AnchoredPosition(), glm::vec2(0, 100));
  Drag(view, {0, 100}, 5, game);
  EXPECT_EQ(view.content->AnchoredPosition(), glm::vec2(0, 400));  // the bottom reached the view's bottom
  Drag(view, {0, -100}, 6, game);
  EXPECT_EQ(view.content->AnchoredPosition(), glm::vec2(0, 0));
  view.vertical = false;
  Drag(view, {0, 50}, 2, game);
  EXPECT_EQ(view.content->AnchoredPosition(), glm::vec2(0, 0));
}

TEST_F(ScrollRectTest, InertiaGlidesOnAfterTheDragAndSlowsDown) {
  for (bool inertia : {false, true}) {
    // The content is tall enough to keep its far end well away from the 100 pixels dragged,
    // leaving room to glide.
    ScrollRect& view = MakeView("View", *canvas.Rectangle(), {200, 2000});
    view.inertia = inertia;
    Drag(view, {0, 10}, 10, game);
    float released = view.content->AnchoredPosition().y;
    game.StepSeconds(0.5);
    float later = view.content->AnchoredPosition().y;
    if (!inertia) {
      EXPECT_FLOAT_EQ(later, released);
      EXPECT_EQ(view.Velocity(), glm::vec2(0.0f));
    } else {
      EXPECT_GT(later, released + 50);
      float speedThen = view.Velocity().y;
      game.StepSeconds(0.5);
      EXPECT_LT(view.Velocity().y, speedThen);
      EXPECT_GT(view.Velocity().y, 0.0f);
    }
    // Clears this view away before the next pass builds another under the same canvas.
    Destroy(view.Owner());
    game.StepFrames(1);
  }
}

TEST_F(ScrollRectTest, CrossAxisDragIsHandedToTheOuterView) {
  ScrollRect& outer = MakeView("Outer", *canvas.Rectangle(), {600, 200});
  outer.vertical = false;
  outer.inertia = false;
  // Anchored to the left edge, the wide content starts at x 0 and scrolls towards negative x, down
  // to 200 - 600 = -400.
  outer.content->SetAnchors({0, 0.5f}, {0, 0.5f});
  outer.content->SetPivot({0, 0.5f});
  outer.content->SetAnchoredPosition({0, 0});
  auto& inner = MakeView<HandingScrollRect>("Inner", *outer.content, {200, 600});
  inner.horizontal = false;
  inner.inertia = false;
  inner.parentView = &outer;
  static_cast<RectTransform&>(inner.transform()).SetAnchors({0, 0.5f}, {0, 0.5f});
  static_cast<RectTransform&>(inner.transform()).SetAnchoredPosition({100, 0});

  Drag(inner, {-10, 1}, 10, game);
  EXPECT_EQ(outer.content->AnchoredPosition(), glm::vec2(-100, 0));
  EXPECT_EQ(inner.content->AnchoredPosition(), glm::vec2(0, 0));
  Drag(inner, {1, 10}, 10, game);
  EXPECT_EQ(outer.content->AnchoredPosition(), glm::vec2(-100, 0));
  EXPECT_EQ(inner.content->AnchoredPosition(), glm::vec2(0, 100));
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewStays) {
  // The content is 100 pixels shorter than the view, so there is no range to scroll and the drag
  // must not shift it.
  ScrollRect& view = MakeView("View", *canvas.Rectangle(), {200, 100});
  view.inertia = false;
  Drag(view, {0, 10}, 5, game);
  EXPECT_EQ(view.content->AnchoredPosition(), glm::vec2(0, 0));
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
