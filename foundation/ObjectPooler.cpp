/*
 * Reuses ready-made scene objects through one queue per tag. OnStart fills the queues, and
 * SpawnFromPool takes from the front and puts back at the end, so an object stays queued while in
 * use. There is no return call: an object is free again once it is inactive.
 */
#include "foundation/ObjectPooler.h"

#include <typeindex>

#include "foundation/LogHelper.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace Vessik::Core {

namespace {
Engine::ObjectRef<Engine::Component>& Slot() {
  return Engine::Game::Current().Singletons()[std::type_index(typeid(ObjectPooler))];
}
}  // namespace

void ObjectPooler::OnWake() {
  if (!Slot()) Slot() = Engine::ObjectRef<Engine::Component>(this);
}

void ObjectPooler::OnDestroyed() {
  // Only the pooler that holds the slot clears it, so destroying a second one leaves Instance
  // unchanged.
  if (Slot().Get() == this) Slot() = {};
}

ObjectPooler* ObjectPooler::Instance() {
  // Slot reaches through the current game, so this check has to come first.
  if (!Engine::Game::HasCurrent()) return nullptr;
  return static_cast<ObjectPooler*>(Slot().Get());
}

void ObjectPooler::OnStart() {
  for (const auto& pool : pools) {
    // The queue is made before the model check, so a tag without a model is still known and a
    // spawn from it finds an empty queue. Pools with the same tag share one queue.
    auto& queue = poolDictionary[pool.tag];
    if (!pool.model) {
      Engine::Log::Warning("The pool '{}' of {} has no model to copy", pool.tag, Owner().Name());
      continue;
    }
    for (int i = 0; i < pool.size; ++i) {
      auto& copy = Engine::Instantiate(*pool.model, pool.startParent.Get());
      copy.SetActive(false);
      queue.push_back(&copy);
    }
  }
}

Engine::SceneObject* ObjectPooler::SpawnFromPool(const std::string& tag, Engine::Transform* parent,
                                                 glm::vec3 localPosition, bool active) {
  auto found = poolDictionary.find(tag);
  if (found == poolDictionary.end()) {
    LogHelper::Init("Pool with tag doesn't exist")->SetKey({"Tag"}).SetContent({tag}).Log(true, LogHelper::LogTypes::INFO);
    return nullptr;
  }
  auto& queue = found->second;
  // One pass: every object is looked at once, so a pool with none free ends.
  for (std::size_t looked = queue.size(); looked > 0; --looked) {
    auto object = queue.front();
    queue.pop_front();
    if (!object) continue;  // destroyed elsewhere: dropped from the pool
    // Put back before the active test, so the queue rotates: with A in use and B and C free, A B C
    // becomes C A B and B is returned.
    queue.push_back(object);
    if (object->IsActiveSelf()) continue;
    if (parent) object->transform().SetParent(parent);
    object->transform().SetLocalPosition(localPosition);
    // An object spawned inactive still counts as free and can be handed out again when its turn
    // comes.
    object->SetActive(active);
    return object.Get();
  }
  Engine::Log::Warning("The pool '{}' has no inactive object left to spawn", tag);
  return nullptr;
}

void ObjectPooler::DisablePool(const std::string& tag) {
  auto found = poolDictionary.find(tag);
  if (found == poolDictionary.end()) return;
  for (auto& object : found->second) {
    if (object) object->SetActive(false);
  }
}

}  // namespace Vessik::Core
