#pragma once
// Places the active children of its rectangle in a row (horizontal) or a
// column (vertical, top to bottom), in sibling order, inside the padding
// and `spacing` apart. Children are pinned to the group's top-left corner.
// A child's size along an axis is its preferred size when the group controls
// that axis (a LayoutElement's, else a nested group's PreferredSize, else a
// text's, else none), and its own size otherwise. Room left over along the row goes to children with
// a flexible share (every child, with force expand): their slots grow, and
// so do they when the group controls their size; with nothing flexible the
// row sits by the child alignment. Across the row each child sits by the
// child alignment, filling the row's thickness when the group controls and
// expands that axis. Runs after every frame's updates, and on SetLayout.
#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/ui/Alignment.h"

namespace Vessik::Engine::Widgets {

class LayoutGroup : public Component {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;  // canvas units
  };

  void OnLateFrame() override { SetLayout(); }
  void SetLayout();
  // What the group asks of a group it sits in: its children's sizes as it
  // would lay them out before sharing room (preferred on an axis it
  // controls, their own otherwise), summed along its row with the spacing,
  // the largest across it, plus its padding.
  glm::vec2 PreferredSize() const;

  Padding padding;
  float spacing = 0;  // canvas units between neighbours
  Alignment alignment = Alignment::TopLeft;
  bool controlChildWidth = false;
  bool controlChildHeight = false;
  bool expandChildWidth = true;
  bool expandChildHeight = true;

 protected:
  explicit LayoutGroup(bool vertical) : vertical(vertical) {}

 private:
  bool vertical;
};

}  // namespace Vessik::Engine::Widgets
