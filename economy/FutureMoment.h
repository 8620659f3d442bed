#pragma once
// A stored moment later than now. Up to one day ahead it is the wall clock
// set back, and the moment is kept: nothing is due until the clock passes it
// again, so setting the clock back and forward gives what real time gave.
// Further ahead it is damaged, and its owner sets it to now and saves it.
#include "platform/engine/DateTime.h"

namespace Vessik::Economy {

inline bool IsDamagedFutureMoment(Engine::DateTime stored, Engine::DateTime now) {
  return stored > now.AddDays(1);
}

}  // namespace Vessik::Economy
