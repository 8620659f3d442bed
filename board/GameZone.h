#pragma once
// The play area (a plain data asset): `bounds`, the box inside the walls,
// and `spawnBounds`, where new and returned toys appear. The board scene's
// fitting rewrites both when it starts. Authored as
//   "bounds": {"center": [x, y, z], "size": [x, y, z]}
#include "platform/engine/DataAsset.h"
#include "platform/engine/Geometry.h"

namespace Vessik::Toys {

class GameZone : public Engine::DataAsset {
 public:
  void ReadFields(Engine::AssetFields& fields) override;

  Engine::Bounds spawnBounds;  // world units
  Engine::Bounds bounds;       // world units
};

}  // namespace Vessik::Toys
