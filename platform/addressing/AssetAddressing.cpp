/*
 * Counts the holders of each model's template and destroys the template when the count falls to
 * zero. LoadAsync and InstantiateAsync take a hold and queue their request; Advance, run in the
 * input phase, works the queues off. It first drops the holds of dead instances, then completes
 * loads, then makes instances, so an instance asked for in the same frame as its load finds the
 * template made.
 */
#include "platform/addressing/AssetAddressing.h"

#include <algorithm>

#include "platform/engine/Game.h"
#include "platform/engine/Guard.h"

namespace Vessik::Engine::Addressing {

AssetAddressing& AssetAddressing::Current() { return Game::Current().Module<AssetAddressing>(); }

AssetAddressing::AssetAddressing(Game& game) : game(game) {
  inputPhase = game.Phases().input.Subscribe(*this, [this] { Advance(); });
}

void AssetAddressing::AddModel(std::string key, Maker maker) { models[std::move(key)].maker = std::move(maker); }

bool AssetAddressing::IsValidKey(const ModelReference& reference) const {
  auto it = models.find(reference.key);
  return it != models.end() && it->second.maker;
}

LoadHandle AssetAddressing::LoadAsync(const ModelReference& reference) {
  auto handle = std::make_shared<ModelLoad>(reference);
  if (IsValidKey(reference)) {
    // Held from the call on, so a template already made survives if its other holders let go
    // before this load completes.
    Hold(reference.key);
  } else {
    Log::Warning("No model is addressed by '{}'; its load fails", reference.key);
  }
  pendingLoads.push_back(handle);
  return handle;
}

void AssetAddressing::Release(const LoadHandle& handle) {
  if (!handle || handle->released) return;
  handle->released = true;
  if (IsValidKey(handle->reference)) LetGo(handle->reference.key);
}

void AssetAddressing::InstantiateAsync(const LoadHandle& handle, glm::vec3 position, glm::quat rotation, Transform* parent,
                                       const Object& owner, Instantiated completed) {
  if (!handle || handle->released || !IsValidKey(handle->reference)) return;
  // The request's own hold keeps a template already made in place even if the handle is released
  // before the next Advance.
  Hold(handle->reference.key);
  pendingInstances.push_back({handle, position, rotation, parent, parent != nullptr, owner.Token(), std::move(completed)});
}

bool AssetAddressing::HasPendingInstances(const Object& owner) const {
  return std::any_of(pendingInstances.begin(), pendingInstances.end(),
                     [&](const PendingInstance& request) { return request.owner == owner.Token(); });
}

void AssetAddressing::ReleaseInstance(SceneObject& instance) {
  auto it = instances.find(instance.Token().get());
  if (it == instances.end()) return;
  std::string key = std::move(it->second.second);
  // Erased before the destroy, so LetGoOfDestroyedInstances cannot find the instance later and let
  // go of its key twice.
  instances.erase(it);
  if (instance.IsAlive()) Engine::Destroy(instance);
  LetGo(key);
}

int AssetAddressing::LoadCount(const std::string& key) const {
  auto it = models.find(key);
  return it == models.end() ? 0 : it->second.loads;
}

bool AssetAddressing::IsLoaded(const std::string& key) const {
  auto it = models.find(key);
  return it != models.end() && it->second.made;
}

void AssetAddressing::Hold(const std::string& key) { ++models[key].holders; }

void AssetAddressing::LetGo(const std::string& key) {
  Model& model = models[key];
  // With one open handle and one live instance the count is 2: releasing the handle leaves 1 and
  // the template stays, and the instance's end leaves 0 and destroys it.
  if (--model.holders > 0) return;
  model.holders = 0;
  if (SceneObject* made = model.made.Get()) Engine::Destroy(*made);
  model.made.Reset();
}

void AssetAddressing::LetGoOfDestroyedInstances() {
  // An instance dies only with a destroy the world counts.
  std::uint64_t destroys = game.Objects().ObjectsDestroyed();
  if (destroys == destroysSeen) return;
  destroysSeen = destroys;
  // Keys are collected first, so no template is destroyed while the map is being walked.
  std::vector<std::string> released;
  std::erase_if(instances, [&](const auto& entry) {
    if (entry.second.first->alive) return false;
    released.push_back(entry.second.second);
    return true;
  });
  for (const auto& key : released) LetGo(key);
}

void AssetAddressing::Advance() {
  LetGoOfDestroyedInstances();
  // Requests made by the completions below wait for the next frame.
  auto loads = std::exchange(pendingLoads, {});
  auto requests = std::exchange(pendingInstances, {});
  for (auto& handle : loads) {
    SceneObject* made = nullptr;
    auto it = models.find(handle->reference.key);
    if (it != models.end() && it->second.maker && !handle->released) {
      Model& model = it->second;
      // Loads of one key share the template the first of them made; after a failed make, the next
      // handle runs the maker again.
      made = model.made ? model.made.Get() : Make(handle->reference.key, model);
    }
    handle->Complete(made);
  }
  for (auto& request : requests) Instantiate(request);
}

SceneObject* AssetAddressing::Make(const std::string& key, Model& model) {
  // A template of the scene kept for the whole run: it outlives every load until it is let go.
  SceneObject& made = game.Scenes().KeptScene().CreateTemplate(key);
  // Counted before the maker runs, so a failed make counts too.
  ++model.loads;
  bool finished = false;
  Guarded("making the model " + key, [&] {
    model.maker(made);
    // Reached only when the maker returns; otherwise the half-filled template is destroyed below.
    finished = true;
  });
  if (!finished) {
    Engine::Destroy(made);
    return nullptr;
  }
  model.made = made;
  return &made;
}

void AssetAddressing::Instantiate(PendingInstance& request) {
  const std::string& key = request.handle->reference.key;
  SceneObject* model = models[key].made.Get();
  // An empty reference alone could also mean that no parent was asked for, hence the separate
  // flag.
  bool parentGone = request.hasParent && !request.parent;
  if (!request.owner->alive || !model || parentGone) {
    LetGo(key);
    return;
  }
  SceneObject& copy = Engine::Instantiate(*model, request.position, request.rotation, request.parent.Get());
  // The request's hold passes to the instance here, before the completion runs, so the completion
  // may already release the copy.
  instances[copy.Token().get()] = {copy.Token(), key};
  if (request.completed) Guarded("an instantiation's completion", [&] { request.completed(copy); });
}

}  // namespace Vessik::Engine::Addressing
