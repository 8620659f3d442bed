/*
 * Queues completion handlers until the load ends, then runs them in the order they were added,
 * passing over those whose owner is dead.
 */
#include "platform/addressing/ModelLoad.h"

#include "platform/engine/Guard.h"

namespace Vessik::Engine::Addressing {

void ModelLoad::OnCompleted(const Object& owner, std::function<void(ModelLoad&)> handler) {
  if (!done) {
    listeners.push_back({owner.Token(), std::move(handler)});
    return;
  }
  if (owner.IsAlive()) Guarded("a model load's completion", [&] { handler(*this); });
}

void ModelLoad::Complete(SceneObject* model) {
  done = true;
  failed = model == nullptr;
  result = model;
  // The list is emptied before the first handler runs, so a handler that calls OnCompleted finds
  // the load done and does not change the list being walked.
  for (auto& listener : std::exchange(listeners, {})) {
    if (!listener.owner->alive) continue;
    Guarded("a model load's completion", [&] { listener.handler(*this); });
  }
}

}  // namespace Vessik::Engine::Addressing
