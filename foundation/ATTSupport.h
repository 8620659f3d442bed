#pragma once
// The tracking-consent prompt of the other mobile platform, which this
// build does not have: a component without members that scenes may name.
#include "platform/engine/Component.h"

namespace Vessik::Core {

class ATTSupport : public Engine::Component {};

}  // namespace Vessik::Core
