/*
 * Looks up the cell's image and text separately, so a cell with only one of them is still filled
 * as far as it can be. The reward's type picks the drawing and the text's suffix.
 */
#include "ui/PlainRewardCell.h"

#include <memory>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Vessik::UI {

namespace {
const char* DrawingOf(Enums::RewardType type) {
  switch (type) {
    case Enums::RewardType::Gold: return "icon_gold";
    case Enums::RewardType::Hint:
    case Enums::RewardType::PowerUps: return "powerup_hint";
    case Enums::RewardType::FreezeTime: return "powerup_freeze";
    case Enums::RewardType::Magnet: return "powerup_magnet";
    case Enums::RewardType::ExtraTime: return "powerup_extra_time";
    case Enums::RewardType::UnlimitedLives: return "icon_life";
    case Enums::RewardType::NoAds: return "icon_video";
  }
  // Reached only by a value that matches no case above; it falls back to the gold picture.
  return "icon_gold";
}
}  // namespace

void FillRewardCell(Engine::SceneObject& cell, const IAP::Reward& reward) {
  if (auto* picture = cell.FindInChildren<Engine::Widgets::Image>()) {
    // The new sprite keeps the size of the one it replaces, or 100 by 100 when there was none, so
    // the drawing changes but not its dimensions.
    glm::vec2 size = picture->sprite ? picture->sprite->size : glm::vec2(100);
    picture->sprite = std::make_shared<const Engine::Widgets::Sprite>(Engine::Widgets::Sprite{DrawingOf(reward.rType), size, {}});
  }
  if (auto* amount = cell.FindInChildren<Engine::Widgets::Text>()) {
    amount->text = std::to_string(reward.amount) + (reward.rType == Enums::RewardType::UnlimitedLives ? "h" : "");
  }
}

}  // namespace Vessik::UI
