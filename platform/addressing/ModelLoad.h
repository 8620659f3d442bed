#pragma once
// A handle on the load of one model, given by AssetAddressing::LoadAsync. It
// completes in a later frame: done, with the model's template as result, or
// failed for a key that addresses nothing. A released handle keeps the state
// it had; its model may be gone.
#include <functional>
#include <memory>
#include <vector>

#include "platform/addressing/ModelReference.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Engine::Addressing {

class ModelLoad {
 public:
  explicit ModelLoad(ModelReference reference) : reference(std::move(reference)) {}

  const ModelReference& Reference() const { return reference; }
  bool IsDone() const { return done; }
  bool Failed() const { return failed; }
  bool IsReleased() const { return released; }
  // The template, while the load is done and the model still held.
  SceneObject* Result() const { return result.Get(); }

  // Runs `handler` when the load completes (at once when it has), unless
  // `owner` reads as destroyed by then.
  void OnCompleted(const Object& owner, std::function<void(ModelLoad&)> handler);

 private:
  friend class AssetAddressing;
  struct Listener {
    std::shared_ptr<const LifeToken> owner;
    std::function<void(ModelLoad&)> handler;
  };
  void Complete(SceneObject* model);

  ModelReference reference;
  ObjectRef<SceneObject> result;
  std::vector<Listener> listeners;
  bool done = false;
  bool failed = false;
  bool released = false;
};

using LoadHandle = std::shared_ptr<ModelLoad>;

}  // namespace Vessik::Engine::Addressing
