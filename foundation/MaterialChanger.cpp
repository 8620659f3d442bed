/*
 * Collects the renderers that are set at start, then gives the new texture to those that still
 * exist; before OnStart the list is empty.
 */
#include "foundation/MaterialChanger.h"

namespace Vessik::Core {

void MaterialChanger::OnStart() {
  mats.clear();
  for (const auto& renderer : renderers) {
    if (renderer) mats.push_back(renderer);
  }
}

void MaterialChanger::ChangeMaterials() {
  if (newTexture.empty()) return;
  for (const auto& material : mats) {
    if (material) material->mainTexture = newTexture;
  }
}

}  // namespace Vessik::Core
