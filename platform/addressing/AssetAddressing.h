#pragma once
// Asset addressing of a game (a module: AssetAddressing::Current()): models
// found by reference, loaded asynchronously, instantiated and released.
// - A model is registered under its key with a maker that fills its
//   template. Loading it makes the template once (named after its key, kept
//   across scene loads); every open handle and every live or pending instance holds it,
//   and when the last lets go the template is destroyed. A later load makes
//   it again. A maker that throws fails the load.
// - Loads and instantiations asked for in one frame complete at the start
//   of a later frame (the input phase), in the order asked, never inside the
//   call. Each instantiation keeps its own placement and completion.
// - A completion whose owner reads as destroyed is skipped; an instantiation
//   of a destroyed owner makes nothing.
// - An instance lets go of its model when it is released, or at the latest
//   at the start of the frame after it was destroyed.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/addressing/ModelLoad.h"
#include "platform/addressing/ModelReference.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Engine {
class Game;
}

namespace Vessik::Engine::Addressing {

class AssetAddressing : public Object {
 public:
  using Maker = std::function<void(SceneObject&)>;  // fills the empty template
  using Instantiated = std::function<void(SceneObject&)>;

  static AssetAddressing& Current();
  explicit AssetAddressing(Game& game);

  // Replaces the maker of `key`; a template already made stays as it is.
  void AddModel(std::string key, Maker maker);
  bool IsValidKey(const ModelReference& reference) const;

  LoadHandle LoadAsync(const ModelReference& reference);
  // Lets go of the handle's hold on its model; a second release does nothing.
  void Release(const LoadHandle& handle);

  // A copy of the handle's model at `position`, made once the load is done.
  // A failed or released load makes nothing and runs nothing.
  void InstantiateAsync(const LoadHandle& handle, glm::vec3 position, glm::quat rotation, Transform* parent,
                        const Object& owner, Instantiated completed);
  // Whether an instantiation asked for by `owner` still waits for its frame.
  bool HasPendingInstances(const Object& owner) const;
  // Destroys an instance made here (when not yet destroyed) and lets go of
  // its hold on the model; anything else is left alone.
  void ReleaseInstance(SceneObject& instance);

  // How many times the model of `key` was made this run, and whether it is now.
  int LoadCount(const std::string& key) const;
  bool IsLoaded(const std::string& key) const;

 private:
  struct Model {
    Maker maker;
    ObjectRef<SceneObject> made;
    int holders = 0;
    int loads = 0;
  };
  struct PendingInstance {
    LoadHandle handle;
    glm::vec3 position;
    glm::quat rotation;
    ObjectRef<Transform> parent;
    bool hasParent;
    std::shared_ptr<const LifeToken> owner;
    Instantiated completed;
  };

  void Advance();
  void LetGoOfDestroyedInstances();
  void Hold(const std::string& key);
  void LetGo(const std::string& key);
  SceneObject* Make(const std::string& key, Model& model);
  void Instantiate(PendingInstance& request);

  Game& game;
  std::map<std::string, Model> models;
  std::vector<LoadHandle> pendingLoads;
  std::vector<PendingInstance> pendingInstances;
  // Instances by their life token, which this map keeps from being reused.
  std::unordered_map<const LifeToken*, std::pair<std::shared_ptr<const LifeToken>, std::string>> instances;
  std::uint64_t destroysSeen = 0;  // the world's count at the last look for dead instances
  Connection inputPhase;
};

}  // namespace Vessik::Engine::Addressing
