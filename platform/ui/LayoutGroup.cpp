/*
 * Places child rectangles in a row or column and reports the size the group itself would like.
 * SetLayout gathers the children, pins their anchors, then sets widths before heights.
 * PreferredSize gathers them the same way, adding sizes along the main axis and taking the largest
 * across it. Preferred ties the two together: it asks a nested group for its PreferredSize, so
 * wishes travel up from the innermost group.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Vessik::Engine::Widgets {

namespace {
// What one layout pass knows of a child. The pointers own nothing; `element`, `group` and `text`
// may be null, `rect` is not.
struct Child {
  RectTransform* rect;
  LayoutElement* element;
  LayoutGroup* group;
  Text* text;
  // Taken before SetLayout changes anchors or sizes; an axis the group does not control keeps this
  // size.
  glm::vec2 ownSize;
};

// The active children that take part in the layout, in sibling order.
std::vector<Child> LaidOutChildren(const RectTransform& self) {
  std::vector<Child> children;
  for (Transform* transform : self.Children()) {
    auto* rect = dynamic_cast<RectTransform*>(transform);
    SceneObject& object = transform->Owner();
    if (!rect || !object.IsAlive() || !object.IsActiveSelf()) continue;
    auto* element = object.Get<LayoutElement>();
    // A disabled element excludes nothing, so its object is laid out as if it had none.
    if (element && element->IsEnabled() && element->excluded) continue;
    children.push_back({rect, element, object.Get<LayoutGroup>(), object.Get<Text>(), rect->size()});
  }
  return children;
}

// The first source that answers wins: the layout element, then a nested group, then a text. A
// preferred size of 0 counts as set, while a negative one falls through to the next source.
float Preferred(const Child& child, int axis) {
  if (child.element && child.element->IsEnabled()) {
    float preferred = axis == 0 ? child.element->preferredWidth : child.element->preferredHeight;
    if (preferred >= 0) return preferred;
  }
  if (child.group && child.group->IsEnabled()) return child.group->PreferredSize()[axis];
  if (child.text && child.text->IsEnabled()) return axis == 0 ? child.text->PreferredWidth() : child.text->PreferredHeight();
  // A plain rectangle asks for nothing: its current size is the group's own
  // last output and would feed back frame after frame.
  return 0;
}

float Flexible(const Child& child, int axis) {
  if (!child.element || !child.element->IsEnabled()) return 0;
  // A negative share counts as none, so it can not take room from the others.
  return std::max(axis == 0 ? child.element->growWidth : child.element->growHeight, 0.0f);
}

// Puts the child's edge `edge` units in from the group's left (axis 0) or top (axis 1) edge.
void Place(RectTransform& rect, int axis, float edge, float size) {
  rect.SetSizeAlong(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
  glm::vec2 anchored = rect.AnchoredPosition();
  // The anchored position locates the pivot, with y upwards from the top edge. Edge 10, size 40
  // and pivot 0.5 give 30 on the horizontal axis and -30 on the vertical one.
  anchored[axis] = axis == 0 ? edge + size * rect.Pivot().x : -edge - size * (1 - rect.Pivot().y);
  rect.SetAnchoredPosition(anchored);
}
}  // namespace

void LayoutGroup::SetLayout() {
  auto* self = RectTransform::Of(*this);
  if (!self) return;
  std::vector<Child> children = LaidOutChildren(*self);
  // Also keeps the gap count below, size minus one, from wrapping.
  if (children.empty()) return;
  // Both anchors sit at the top-left corner, the point Place measures from.
  for (auto& child : children) child.rect->SetAnchors({0, 1}, {0, 1});

  // The alignment value counts through a grid of three columns, row by row: 5 gives column 2 and
  // row 1, so (1, 0.5), the right edge at half height.
  int column = static_cast<int>(alignment) % 3;
  int row = static_cast<int>(alignment) / 3;
  glm::vec2 alignment(column * 0.5f, row * 0.5f);  // from the left and from the top
  glm::vec2 size = self->size();
  glm::vec2 start(padding.left, padding.top);
  glm::vec2 inner = size - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  int mainAxis = vertical ? 1 : 0;

  // Widths first: a text's preferred height depends on its width.
  for (int axis = 0; axis < 2; ++axis) {
    bool control = axis == 0 ? controlChildWidth : controlChildHeight;
    bool expand = axis == 0 ? expandChildWidth : expandChildHeight;
    if (axis != mainAxis) {
      for (auto& child : children) {
        float preferred = Preferred(child, axis);
        // Across the main axis each child has the full inner extent to itself: a controlled child
        // fills it when it expands or has a share, else takes its preferred size, capped at that
        // extent.
        float extent = !control ? child.ownSize[axis]
                                : (expand || Flexible(child, axis) > 0 ? inner[axis] : std::min(preferred, inner[axis]));
        Place(*child.rect, axis, start[axis] + (inner[axis] - extent) * alignment[axis], extent);
      }
      continue;
    }
    std::vector<float> HalfSize, shares;
    // Spacing lies between children only, so three children have two gaps.
    float total = spacing * static_cast<float>(children.size() - 1);
    float shareSum = 0;
    for (auto& child : children) {
      HalfSize.push_back(control ? Preferred(child, axis) : child.ownSize[axis]);
      // Expanding gives each child a share of at least 1; a larger share of its own still counts
      // in full.
      shares.push_back(expand ? std::max(Flexible(child, axis), 1.0f) : Flexible(child, axis));
      total += HalfSize.back();
      shareSum += shares.back();
    }
    // May be negative: the children then keep their base sizes, start at the leading edge and run
    // past the far one.
    float room = inner[axis] - total;
    float at = start[axis];
    // Alignment moves the whole line only when no child takes up the room: 60 units left over at
    // alignment 0.5 start it 30 further in.
    if (room > 0 && shareSum <= 0) at += room * alignment[axis];
    for (std::size_t i = 0; i < children.size(); ++i) {
      // With 90 units of room and shares 1 and 2, the slots grow by 30 and 60.
      float slot = HalfSize[i] + (room > 0 && shareSum > 0 ? room * shares[i] / shareSum : 0);
      float extent = control ? slot : HalfSize[i];
      // A child whose size is not controlled is aligned inside its slot instead of stretched: size
      // 40 in a slot of 100 at alignment 0.5 starts 30 in.
      Place(*children[i].rect, axis, at + (slot - extent) * alignment[axis], extent);
      at += slot + spacing;
    }
  }
}

glm::vec2 LayoutGroup::PreferredSize() const {
  glm::vec2 size(padding.left + padding.right, padding.top + padding.bottom);
  auto* self = RectTransform::Of(*this);
  if (!self) return size;
  std::vector<Child> children = LaidOutChildren(*self);
  // Without children the padding alone is the answer.
  if (children.empty()) return size;
  int mainAxis = vertical ? 1 : 0;
  for (int axis = 0; axis < 2; ++axis) {
    bool control = axis == 0 ? controlChildWidth : controlChildHeight;
    float sum = spacing * static_cast<float>(children.size() - 1);
    float largest = 0;
    for (const auto& child : children) {
      float extent = control ? Preferred(child, axis) : child.ownSize[axis];
      sum += extent;
      largest = std::max(largest, extent);
    }
    // Children of 20, 50 and 30 with spacing 10 add 120 along the main axis, or 50 across it, to
    // the padding.
    size[axis] += axis == mainAxis ? sum : largest;
  }
  return size;
}

}  // namespace Vessik::Engine::Widgets
