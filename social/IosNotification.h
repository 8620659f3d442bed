#pragma once
// The manager of the other mobile platform's notifications: it registers
// like every manager and does nothing else.
#include "foundation/Singleton.h"

namespace Vessik::Notifications {

class IosNotification : public Core::Singleton<IosNotification> {};

}  // namespace Vessik::Notifications
