#pragma once
// The claim popup's multiplier label and loading circle.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class ClaimMultipleStars : public Engine::Component {
 public:
  std::int32_t ClaimMultiplier() const { return _claimMultiplier; }
  // Stores it and shows "x{0}".
  void SetClaimMultiplier(std::int32_t value);
  void TriggerLoadingCircle(bool isActive);

  Engine::ObjectRef<Engine::SceneObject> loadingCircle;
  Engine::ObjectRef<Engine::Widgets::Text> multiplierText;

 private:
  std::int32_t _claimMultiplier = 1;
};

}  // namespace Vessik::UI
