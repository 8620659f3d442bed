#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Core {

// Fits its interface rectangle to the screen's safe area once, when it starts;
// later changes of the safe area are not followed.
class SafeArea : public Engine::Component {
 public:
  void OnWake() override;
  void OnStart() override;

 private:
  Engine::ObjectRef<Engine::Widgets::RectTransform> panel;  // its own rectangle
};

}  // namespace Vessik::Core
