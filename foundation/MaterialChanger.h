#pragma once
// Swaps the main texture of a set of meshes at once, such as a skin change
// over every part of a model. The meshes' materials are collected when it
// starts, so renderers added later are left alone.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/MeshRenderer.h"

namespace Vessik::Core {

class MaterialChanger : public Engine::Component {
 public:
  void OnStart() override;

  // Sets `newTexture` on every collected material; without one, nothing changes.
  void ChangeMaterials();

  std::vector<Engine::ObjectRef<Engine::Render::MeshRenderer>> renderers;  // authored
  std::string newTexture;                                                  // authored: a drawing of the sprite table
  std::vector<Engine::ObjectRef<Engine::Render::MeshRenderer>> mats;       // collected at start
};

}  // namespace Vessik::Core
