#pragma once
// Fills one reward cell of a popup's reward list: the first picture under
// the cell shows the reward's kind, the first text its amount ("h" after
// hours of unlimited lives).
#include "economy/ShopData.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::UI {

void FillRewardCell(Engine::SceneObject& cell, const IAP::Reward& reward);

}  // namespace Vessik::UI
