#pragma once
// The sprite of a drawing named by an authored asset (a catalogue icon, a
// bundle picture); none for an empty name.
#include <memory>
#include <string>

#include "platform/render/SpriteDrawings.h"
#include "platform/ui/Sprite.h"

namespace Vessik::Economy {

inline std::shared_ptr<const Engine::Widgets::Sprite> ShopPicture(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto* drawings = Engine::Render::SpriteDrawings::Current()) return drawings->SpriteNamed(name);
  return std::make_shared<const Engine::Widgets::Sprite>(Engine::Widgets::Sprite{name});
}

}  // namespace Vessik::Economy
