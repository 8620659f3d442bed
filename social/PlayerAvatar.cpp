/*
 * Looks up the avatar's picture by name in the current drawings on each call, keeping no copy.
 */
#include "social/PlayerAvatar.h"

#include "platform/render/SpriteDrawings.h"

namespace Vessik::PlayerData {

std::shared_ptr<const Engine::Widgets::Sprite> PlayerAvatar::Sprite() const {
  auto* drawings = Engine::Render::SpriteDrawings::Current();
  return drawings ? drawings->SpriteNamed(sprite) : nullptr;
}

}  // namespace Vessik::PlayerData
