#pragma once
// A layout group that places its children in a row, left to right.
#include "platform/ui/LayoutGroup.h"

namespace Vessik::Engine::Widgets {

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace Vessik::Engine::Widgets
