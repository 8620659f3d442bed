#pragma once
// What the 3D pass draws (a module: Game::Module<Renderables>()): the
// enabled mesh renderers in the order they were enabled, and the enabled
// lights. Components join when enabled and leave when disabled.
#include <vector>

#include "platform/engine/ObjectRef.h"

namespace Vessik::Engine::Render {

class DirectionalLight;
class MeshRenderer;

class Renderables {
 public:
  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  void Add(DirectionalLight& light);
  void Remove(DirectionalLight& light);

  // Live entries; destroyed ones are dropped on the way.
  std::vector<MeshRenderer*> MeshRenderers();
  DirectionalLight* Light();  // the first enabled light, or null

 private:
  std::vector<ObjectRef<MeshRenderer>> meshRenderers;
  std::vector<ObjectRef<DirectionalLight>> lights;
};

}  // namespace Vessik::Engine::Render
