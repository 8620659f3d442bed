#pragma once
// One entry of the avatar catalogue, authored with the game and never changed
// at run time: the id the profile file keeps and the drawing it shows.
#include <memory>
#include <string>

#include "platform/engine/DataAsset.h"
#include "platform/ui/Sprite.h"

namespace Vessik::PlayerData {

class PlayerAvatar : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("id", id)("sprite", sprite); }

  // The picture of the drawing named `sprite`; none when the run has no drawings.
  std::shared_ptr<const Engine::Widgets::Sprite> Sprite() const;

  std::string id;      // a GUID in text form, unique in the catalogue
  std::string sprite;  // the drawing's name
};

}  // namespace Vessik::PlayerData
