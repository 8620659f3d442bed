#pragma once
// A loaded scene: it owns its objects. Scenes are made and unloaded by the
// SceneManager; a scene's content comes from its builder.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace Vessik::Engine {

class Scene : public Object {
 public:
  Scene(std::string name, std::string path, int buildIndex);
  ~Scene() override;

  const std::string& name() const { return sceneName; }
  const std::string& path() const { return scenePath; }
  int buildIndex() const { return index; }
  bool isLoaded() const { return loaded && IsAlive(); }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  GameObject& CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent = nullptr);
  std::vector<GameObject*> GetRootGameObjects() const;
  // A live root object by name, or null.
  GameObject* FindRoot(std::string_view name) const;
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }

 private:
  friend class World;
  friend class SceneManager;

  std::string sceneName;
  std::string scenePath;
  int index;
  bool loaded = false;
  std::vector<std::unique_ptr<GameObject>> objects;  // every object of the scene, children included
};

}  // namespace Vessik::Engine
