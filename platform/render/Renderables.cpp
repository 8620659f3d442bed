/*
 * Keeps the mesh renderers and lights in the order they were added, one entry each. Entries whose
 * object is gone are swept out by the next removal or query on their list.
 */
#include "platform/render/Renderables.h"

#include <algorithm>

#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"

namespace Vessik::Engine::Render {

namespace {
template <typename T>
void AddOnce(std::vector<ObjectRef<T>>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.emplace_back(item);
}

template <typename T>
void RemoveWithDead(std::vector<ObjectRef<T>>& list, T& item) {
  // Dead entries match no item any more, so they are dropped along the way.
  std::erase_if(list, [&item](const ObjectRef<T>& held) { return !held || held.Get() == &item; });
}
}  // namespace

void Renderables::Add(MeshRenderer& renderer) { AddOnce(meshRenderers, renderer); }
void Renderables::Remove(MeshRenderer& renderer) { RemoveWithDead(meshRenderers, renderer); }
void Renderables::Add(DirectionalLight& light) { AddOnce(lights, light); }
void Renderables::Remove(DirectionalLight& light) { RemoveWithDead(lights, light); }

std::vector<MeshRenderer*> Renderables::MeshRenderers() {
  // Sweeping first means no null pointer is handed out. The result is raw pointers, so ask again
  // rather than keep it.
  std::erase_if(meshRenderers, [](const ObjectRef<MeshRenderer>& held) { return !held; });
  std::vector<MeshRenderer*> live;
  live.reserve(meshRenderers.size());
  for (const auto& held : meshRenderers) live.push_back(held.Get());
  return live;
}

DirectionalLight* Renderables::Light() {
  std::erase_if(lights, [](const ObjectRef<DirectionalLight>& held) { return !held; });
  // When the first light leaves, the next in order takes over.
  return lights.empty() ? nullptr : lights.front().Get();
}

}  // namespace Vessik::Engine::Render
