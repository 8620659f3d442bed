#pragma once
// Writes the application's name, as the platform gives it, into its label when it wakes.
#include "platform/engine/Component.h"

namespace Vessik::UI {

class AppNameSetterForText : public Engine::Component {
 public:
  void OnWake() override;
};

}  // namespace Vessik::UI
