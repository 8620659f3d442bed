#pragma once
// The authored switch of the level's end: whether full chests and the
// piggy-bank offer open after the win (true), or a full chest sends the
// player to the main menu with one more life, where chests are opened.
#include "platform/engine/DataAsset.h"

namespace Vessik::Levels {

class LevelEndSettings : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override { fields("openChestLevelEnd", openChestLevelEnd); }

  bool OpenChestLevelEnd() const { return openChestLevelEnd; }

 private:
  bool openChestLevelEnd = true;  // authored
};

}  // namespace Vessik::Levels
