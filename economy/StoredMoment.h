#pragma once
// The rule for a stored wall-clock moment that lies ahead of now. Up to one
// day ahead it is kept as it is: the clock was set back and will pass it
// again, and counting it as now would turn the time set back into time that
// passed. Further ahead it is damaged and counts as now.
#include "platform/engine/DateTime.h"

namespace Vessik::Economy::StoredMoment {

inline constexpr Engine::TimeSpan MaximumLead{86'400 * Engine::TimeSpan::TicksPerSecond};

inline bool IsDamaged(Engine::DateTime stored, Engine::DateTime now) { return stored - now > MaximumLead; }

}  // namespace Vessik::Economy::StoredMoment
