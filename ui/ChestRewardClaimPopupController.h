#pragma once
// The claim popup over a chest-open popup: the gold and the power-up drawn,
// shown until the claim.
#include <cstdint>

#include "economy/PowerUp.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

class ChestRewardClaimPopupController : public Engine::Component {
 public:
  // Writes both counts as plain integers and shows the power-up's icon.
  void Set(std::int32_t goldRewardCount, const Economy::PowerUp& powerUp, std::int32_t powerUpRewardCount);

  Engine::ObjectRef<Engine::Widgets::Text> goldRewardCountText;
  Engine::ObjectRef<Engine::Widgets::Text> powerUpRewardCountText;
  Engine::ObjectRef<Engine::Widgets::Image> powerUpImage;
};

}  // namespace Vessik::UI
