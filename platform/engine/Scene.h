#pragma once
// A loaded scene: it owns its objects and its templates, and unloading it
// destroys both. Scenes are made and unloaded by the SceneManager; a scene's
// content comes from its builder.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Engine {

class Scene : public Object {
 public:
  Scene(std::string name, std::string path, int buildIndex);
  ~Scene() override;

  const std::string& Name() const { return sceneName; }
  const std::string& path() const { return scenePath; }
  int BuildIndex() const { return index; }
  bool IsLoaded() const { return loaded && IsAlive(); }

  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  SceneObject& CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent = nullptr);
  // A template for Instantiate that lives until this scene unloads.
  SceneObject& CreateTemplate(std::string name);
  std::vector<SceneObject*> Roots() const;
  // A live root object by name, or null.
  SceneObject* FindRoot(std::string_view name) const;
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }
  const std::vector<ObjectRef<SceneObject>>& Templates() const { return templates; }

 private:
  friend class World;
  friend class SceneManager;

  std::string sceneName;
  std::string scenePath;
  int index;
  bool loaded = false;
  bool unloading = false;  // from its unload until it is freed
  std::vector<std::unique_ptr<SceneObject>> objects;  // every object of the scene, children included
  std::vector<ObjectRef<SceneObject>> templates;  // held by the world, destroyed with this scene
};

}  // namespace Vessik::Engine
