#pragma once
// Reward flights of the menu scenes: gold coins to the gold counter. Star
// flights show nothing here.
#include <cstdint>

#include "ui/UIAnimation.h"

namespace Vessik::UI::Animations {

class GoldAnimationController : public UIAnimation {
 public:
  // About every second coin clinks (sound on, clip set).
  void Init(std::int32_t count) override;
};

}  // namespace Vessik::UI::Animations
