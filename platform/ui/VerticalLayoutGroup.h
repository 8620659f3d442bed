#pragma once
// A layout group that places its children in a column, top to bottom.
#include "platform/ui/LayoutGroup.h"

namespace Vessik::Engine::Widgets {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace Vessik::Engine::Widgets
