#pragma once
// The drawings of the interface's sprites, by sprite name: the data asset
// "SpriteDrawings" (assets/common/render/SpriteDrawings.json), written as
//   {"type": "SpriteDrawings", "drawings": {"<name>": <drawing>, ...},
//    "inlineSprites": ["<name>", ...]}
// with each drawing as in Drawing.h; "inlineSprites" names the picture of
// each rich-text <sprite=N> tag by N. A drawing that can not be read is
// logged as an error and left out. Headless runs read it too, so scene
// builders size their sprites from it and tests can check the names.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/render/Drawing.h"
#include "platform/ui/Sprite.h"

namespace Vessik::Engine::Render {

class SpriteDrawings : public DataAsset {
 public:
  static constexpr const char* AssetName = "SpriteDrawings";

  // The running game's table, or null when its assets hold none.
  static SpriteDrawings* Current();

  void ReadFields(AssetFields& fields) override;

  const Drawing* Find(std::string_view name) const;
  // Every sprite name with a drawing, in alphabetical order.
  std::vector<std::string> Names() const;
  // A shared sprite of `name`, sized and bordered as its drawing; an unknown
  // name gives a sprite of that name with no size (drawn as a plain rectangle).
  std::shared_ptr<const Widgets::Sprite> SpriteNamed(const std::string& name);
  // The drawing name of <sprite=index>, or null.
  const std::string* InlineSprite(int index) const;

 private:
  std::map<std::string, Drawing, std::less<>> drawings;
  std::vector<std::string> inlineSprites;
  std::map<std::string, std::shared_ptr<const Widgets::Sprite>> sprites;
};

}  // namespace Vessik::Engine::Render
