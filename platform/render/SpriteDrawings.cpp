/*
 * Reads the table of drawings from JSON one entry at a time, so a bad entry costs only itself, and
 * answers lookups by name. Sprites are built from the drawings on first request, then kept and
 * shared. The table therefore has to be read before a sprite is asked for: one made earlier keeps
 * the size it got then.
 */
#include "platform/render/SpriteDrawings.h"

#include "platform/engine/Game.h"

namespace Vessik::Engine::Render {

SpriteDrawings* SpriteDrawings::Current() { return Game::Current().Assets().Find<SpriteDrawings>(AssetName); }

void SpriteDrawings::ReadFields(AssetFields& fields) {
  nlohmann::json table = nlohmann::json::object();
  fields("drawings", table)("inlineSprites", inlineSprites);
  if (!table.is_object()) {
    Log::Error("{}: \"drawings\" must map sprite names to drawings; no sprite has a drawing", Name());
    return;
  }
  for (const auto& [name, json] : table.items()) {
    std::string error;
    if (auto drawing = Drawing::FromJson(json, error)) {
      drawings[name] = std::move(*drawing);
    } else {
      Log::Error("{}: the drawing of sprite '{}' is left out: {}", Name(), name, error);
    }
  }
}

const Drawing* SpriteDrawings::Find(std::string_view name) const {
  auto it = drawings.find(name);
  return it == drawings.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteDrawings::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, drawing] : drawings) names.push_back(name);
  return names;
}

std::shared_ptr<const Widgets::Sprite> SpriteDrawings::SpriteNamed(const std::string& name) {
  // A new name gets a null entry here, filled just below; later calls return that same object, for
  // unknown names too.
  auto& sprite = sprites[name];
  if (!sprite) {
    Widgets::Sprite made{name};
    if (const Drawing* drawing = Find(name)) {
      made.size = drawing->size;
      made.border = drawing->border;
    }
    sprite = std::make_shared<const Widgets::Sprite>(std::move(made));
  }
  return sprite;
}

const std::string* SpriteDrawings::InlineSprite(int index) const {
  // With three names, 2 gives the last, while -1 and 3 give null.
  if (index < 0 || index >= static_cast<int>(inlineSprites.size())) return nullptr;
  return &inlineSprites[index];
}

}  // namespace Vessik::Engine::Render
