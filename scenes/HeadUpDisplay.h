#pragma once
// The in-level head-up display of the rack editions' game interfaces: the
// pause button, the countdown, the combo bar, the in-level power-up
// buttons (the hint's with the rack's hint relay and pulse), the frost
// overlay, the hint sound, the extra-time booster's animation and the
// loading overlay over the board until its toys are in.
#include "scenes/Interface.h"

namespace Vessik::Scenes {

void BuildHeadUpDisplay(Interface& ui);

}  // namespace Vessik::Scenes
