/*
 * Copies one drawn reward into the popup's widgets; each widget is optional, and a missing one is
 * skipped without affecting the others.
 */
#include "ui/ChestRewardClaimPopupController.h"

#include <string>

#include "platform/render/SpriteDrawings.h"

namespace Vessik::UI {

void ChestRewardClaimPopupController::Set(std::int32_t goldRewardCount, const Economy::PowerUp& powerUp,
                                          std::int32_t powerUpRewardCount) {
  if (goldRewardCountText) goldRewardCountText->text = std::to_string(goldRewardCount);
  if (powerUpRewardCountText) powerUpRewardCountText->text = std::to_string(powerUpRewardCount);
  auto* drawings = Engine::Render::SpriteDrawings::Current();
  // The power-up gives a sprite name, resolved here; with no current drawings the image keeps its
  // previous sprite.
  if (powerUpImage && drawings) powerUpImage->sprite = drawings->SpriteNamed(powerUp.Sprite());
}

}  // namespace Vessik::UI
