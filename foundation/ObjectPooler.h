#pragma once
// Pools of inactive copies of model templates, one queue per tag. The first
// pooler woken is Instance. When it starts, each pool makes `size` inactive
// copies of its template under `startParent`.
// - SpawnFromPool: one pass over the tag's queue for its next inactive
//   object (active ones are moved to the back as they are passed); that one
//   is re-parented when a parent is given, placed at the local position, set
//   active or not, put at the back and returned. With no inactive object it
//   warns and returns null; for a tag without a pool it logs an info line.
// - DisablePool: deactivates every object of the tag's queue.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Core {

class ObjectPooler : public Engine::Component {
 public:
  struct Pool {
    std::string tag;
    Engine::ObjectRef<Engine::SceneObject> model;  // the template copied
    Engine::ObjectRef<Engine::Transform> startParent;
    int size = 0;
  };

  void OnWake() override;
  void OnStart() override;
  void OnDestroyed() override;
  static ObjectPooler* Instance();

  Engine::SceneObject* SpawnFromPool(const std::string& tag, Engine::Transform* parent, glm::vec3 localPosition,
                                     bool active);
  void DisablePool(const std::string& tag);

  std::vector<Pool> pools;
  std::map<std::string, std::deque<Engine::ObjectRef<Engine::SceneObject>>> poolDictionary;
};

}  // namespace Vessik::Core
