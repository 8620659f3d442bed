#pragma once
// The asset types of the shop's cards, registered and required with the game's own.
#include "platform/engine/AssetDatabase.h"

namespace Vessik::Scenes {

void RegisterShopAssetTypes(Engine::AssetDatabase& database);

}  // namespace Vessik::Scenes
