/*
 * Drives the life of components: enlists them in per-phase lists, wakes them, runs their start,
 * frame, physics and broadcast hooks, and destroys them in two stages. Destroying marks a subtree
 * at once and queues it in doomed; RunDestroys later runs the hooks, frees the memory and closes
 * the gaps in the lists. Until then a delisted component leaves a null, so loops walking a list by
 * index keep their place. Wakes can be held back: while wakeHolds is above zero they pile up in
 * waiting, and the last release runs them in creation order.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <functional>

#include "platform/engine/Game.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeName.h"

namespace Vessik::Engine {

namespace {
// Runs one hook; the hook's name is only built when it throws.
template <typename F>
void Hook(Component& component, const char* hook, F&& call) {
  Guarded([&] { return TypeName(typeid(component)) + "." + hook + " on " + component.Owner().Name(); }, call);
}

bool CanRun(const Component* component) {
  return component && component->IsAlive() && component->IsEnabled() && component->Owner().IsActive();
}

void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().Children()) CollectSubtree(child->Owner(), out);
}

// Hands out a copy, so hooks that add components to the object do not disturb the loop over it.
std::vector<Component*> ComponentsOf(const SceneObject& object) {
  std::vector<Component*> found;
  for (const auto& component : object.Components()) found.push_back(component.get());
  return found;
}
}  // namespace

World::~World() = default;

void World::OnAttached(Component& component) {
  // Added to an object that is already destroyed: it goes with the object, unwoken.
  if (!component.Owner().IsAlive()) return component.MarkDestroyed();
  Enlist(component);
  if (!component.Owner().IsActive()) return;
  if (wakeHolds > 0) {
    waiting.emplace_back(component);
  } else {
    Wake(component);
  }
}

// Brings a component as far as its state allows: OnWake for the first wake, then OnEnabled unless
// that is already in force. Calling it again changes nothing, so a component may stand in waiting
// twice. Each flag is set before its hook, which keeps a hook that leads back here from running it
// again.
void World::Wake(Component& component) {
  if (!component.IsAlive() || !component.Owner().IsActive()) return;
  if (!component.awoken) {
    component.awoken = true;
    Hook(component, "OnWake", [&] { component.OnWake(); });
  }
  // Checked afresh, since OnWake may have destroyed, disabled or deactivated it.
  if (component.IsAlive() && component.isEnabled && !component.enableHooked && component.Owner().IsActive()) {
    component.enableHooked = true;
    Hook(component, "OnEnabled", [&] { component.OnEnabled(); });
  }
}

void World::ReleaseWakeHold() {
  if (--wakeHolds > 0) return;
  // Taken out first: a wake may open and release a hold of its own, which would work on waiting
  // while this loop runs over it.
  auto batch = std::move(waiting);
  waiting.clear();
  // Older objects wake first, and the stable sort keeps the queued order within one object.
  // References that read empty sort as 0 and are passed over below.
  std::stable_sort(batch.begin(), batch.end(), [](const ObjectRef<Component>& a, const ObjectRef<Component>& b) {
    long sa = a ? a->Owner().CreationOrder() : 0;
    long sb = b ? b->Owner().CreationOrder() : 0;
    return sa < sb;
  });
  for (auto& component : batch) {
    if (component) Wake(*component);
  }
}

void World::OnActivated(SceneObject& object) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(object, subtree);
  for (SceneObject* at : subtree) {
    if (!at->IsActive()) continue;
    for (Component* component : ComponentsOf(*at)) {
      if (wakeHolds > 0) {
        waiting.emplace_back(*component);
      } else {
        Wake(*component);
      }
    }
  }
}

void World::OnDeactivated(SceneObject& object) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(object, subtree);
  auto& tasks = Game::Current().Tasks();
  for (SceneObject* at : subtree) {
    for (Component* component : ComponentsOf(*at)) {
      if (component->enableHooked) CallOnDisable(*component);
      tasks.StopAll(*component);
    }
  }
}

void World::EnableComponent(Component& component) {
  if (!component.awoken || !component.Owner().IsActive()) return;
  if (wakeHolds > 0) {
    waiting.emplace_back(component);
  } else {
    Wake(component);
  }
}

void World::DisableComponent(Component& component) {
  if (component.enableHooked) CallOnDisable(component);
}

void World::CallOnDisable(Component& component) {
  // Cleared first, so an OnDisabled that deactivates the object does not run a second time.
  component.enableHooked = false;
  Hook(component, "OnDisabled", [&] { component.OnDisabled(); });
}

void World::MarkDestroyed(SceneObject& object) {
  if (!object.IsAlive()) return;
  ++objectsDestroyed;
  std::vector<SceneObject*> subtree;
  CollectSubtree(object, subtree);
  for (SceneObject* at : subtree) {
    if (!at->IsAlive()) continue;
    for (Component* component : ComponentsOf(*at)) {
      if (!component->IsAlive()) continue;
      component->MarkDestroyed();
      Delist(*component);
    }
    at->MarkDestroyed();
  }
  compactNeeded = true;
  // Only the top object is queued; the later steps walk its subtree again, as the links stay until
  // FreeDoomed.
  doomed.push_back({&object, nullptr});
}

void World::MarkDestroyed(Component& component) {
  if (!component.IsAlive()) return;
  if (&component == &component.Owner().transform()) {
    Log::Error("A transform can not be destroyed on its own: destroy its object ({})", component.Owner().Name());
    return;
  }
  component.MarkDestroyed();
  Delist(component);
  compactNeeded = true;
  doomed.push_back({nullptr, &component});
}

void World::DestroyLater(SceneObject& object, float delaySeconds) {
  if (delaySeconds <= 0) return MarkDestroyed(object);
  // The captured reference holds, because the call is dropped if the object is destroyed first.
  Game::Current().Tasks().DelayWhileAlive(object, delaySeconds, TimeBase::Game, [this, &object] { MarkDestroyed(object); });
}

void World::DestroyLater(Component& component, float delaySeconds) {
  if (delaySeconds <= 0) return MarkDestroyed(component);
  Game::Current().Tasks().DelayWhileAlive(component, delaySeconds, TimeBase::Game,
                                          [this, &component] { MarkDestroyed(component); });
}

void World::RunDestroys() {
  // Hooks may destroy more; those are finished in the same pass, and nothing
  // is freed before every hook has run.
  for (std::size_t i = 0; i < doomed.size(); ++i) RunHooks(doomed[i]);
  FreeDoomed();
  Compact();
}

// Runs the hooks for one scene's entries only and frees nothing; RunDestroys later passes over the
// hooks of these entries and frees them.
void World::RunDestroyHooks(const Scene& scene) {
  auto inScene = [&](const Doomed& entry) {
    const SceneObject& object = entry.object ? *entry.object : entry.component->Owner();
    return object.OwningScene() == &scene;
  };
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    if (inScene(doomed[i])) RunHooks(doomed[i]);
  }
}

void World::RunHooks(Doomed& entry) {
  if (entry.hooked) return;
  // Set before anything runs. What is needed from entry is read before the first hook, as a hook
  // that destroys more appends to doomed and the reference may not last.
  entry.hooked = true;
  auto hooks = [this](Component& component) {
    if (component.enableHooked) CallOnDisable(component);
    if (component.awoken) Hook(component, "OnDestroyed", [&] { component.OnDestroyed(); });
  };
  if (entry.component) return hooks(*entry.component);
  std::vector<SceneObject*> subtree;
  CollectSubtree(*entry.object, subtree);
  for (SceneObject* at : subtree) {
    for (Component* component : ComponentsOf(*at)) hooks(*component);
  }
}

void World::FreeDoomed() {
  // Every object to free is flagged first, so each list it sits in is
  // searched once, whatever the number freed.
  std::vector<SceneObject*> freed;
  for (const Doomed& entry : doomed) {
    if (!entry.object) continue;
    std::vector<SceneObject*> subtree;
    CollectSubtree(*entry.object, subtree);
    for (SceneObject* at : subtree) {
      // An object destroyed first alone and then with its parent is reached through two entries;
      // the flag takes it once.
      if (at->freeing) continue;
      at->freeing = true;
      freed.push_back(at);
    }
  }
  std::vector<Transform*> parents;
  std::vector<std::vector<std::unique_ptr<SceneObject>>*> owners;
  for (SceneObject* at : freed) {
    Transform* parent = at->transform().Parent();
    // Only a surviving parent needs its child list cleaned, and detachPending lists it once, so a
    // parent losing fifty children is searched one time.
    if (parent && !parent->Owner().freeing && !parent->detachPending) {
      parent->detachPending = true;
      parents.push_back(parent);
    }
    for (const auto& component : at->components) Delist(*component);
    auto* owner = at->IsTemplate() ? &templates : &at->OwningScene()->objects;
    if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
  }
  for (Transform* parent : parents) {
    parent->detachPending = false;
    std::erase_if(parent->children, [](Transform* child) { return child->Owner().freeing; });
  }
  // Single components go while their owners still exist; those on a freed object go with it.
  for (const Doomed& entry : doomed) {
    if (!entry.component || entry.component->Owner().freeing) continue;
    std::erase_if(entry.component->Owner().components,
                  [&](const std::unique_ptr<Component>& c) { return c.get() == entry.component; });
  }
  doomed.clear();
  for (auto* owner : owners) std::erase_if(*owner, [](const auto& object) { return object->freeing; });
}

void World::Compact() {
  if (!compactNeeded) return;
  compactNeeded = false;
  // Closes the gaps in order and renumbers: A, empty, B becomes A, B, and B's index goes from 2 to
  // 1. Loops over these lists go by index, so this must not run inside one.
  for (std::size_t list = 0; list < lists.size(); ++list) {
    std::erase(lists[list], nullptr);
    for (std::size_t i = 0; i < lists[list].size(); ++i) lists[list][i]->listIndex[list] = i;
  }
}

void World::Enlist(Component& component) {
  for (std::size_t list = 0; list < lists.size(); ++list) {
    // Bit n stands for list n: a lists value of 5 puts the component in lists 0 and 2.
    if (!(component.lists & (1 << list))) continue;
    component.listIndex[list] = lists[list].size();
    lists[list].push_back(&component);
  }
}

void World::Delist(Component& component) {
  for (std::size_t list = 0; list < lists.size(); ++list) Delist(component, static_cast<Component::UpdateList>(list));
}

void World::Delist(Component& component, Component::UpdateList list) {
  std::size_t at = component.listIndex[list];
  // The stored index may be out of date or belong to a list it never joined, so the slot has to
  // hold this very component.
  if (at < lists[list].size() && lists[list][at] == &component) {
    lists[list][at] = nullptr;
    compactNeeded = true;
  }
}

void World::MoveToScene(SceneObject& root, Scene& scene) {
  if (root.IsTemplate()) {
    Log::Error("A template can not be moved into a scene; instantiate it instead ({})", root.Name());
    return;
  }
  std::vector<SceneObject*> subtree;
  CollectSubtree(root, subtree);
  for (SceneObject* at : subtree) {
    Scene* from = at->owningScene;
    if (from == &scene) continue;
    auto it = std::find_if(from->objects.begin(), from->objects.end(), [&](const auto& o) { return o.get() == at; });
    if (it == from->objects.end()) continue;
    // Only the owning pointer changes hands; the object keeps its address, so parent links and
    // references stand.
    scene.objects.push_back(std::move(*it));
    from->objects.erase(it);
    at->owningScene = &scene;
  }
}

SceneObject& World::AddTemplate(std::unique_ptr<SceneObject> object) {
  templates.push_back(std::move(object));
  return *templates.back();
}

void World::RunPhysicsStepHooks() {
  auto& members = List(Component::PhysicsStepList);
  const std::size_t count = members.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = members[i];
    if (CanRun(component) && component->started) Hook(*component, "OnPhysicsStep", [&] { component->OnPhysicsStep(); });
  }
}

void World::RunStartAndFrame() {
  // Those added by an OnStart wait for the next frame.
  auto& unstarted = List(Component::UnstartedList);
  auto& members = List(Component::FrameList);
  const std::size_t startCount = unstarted.size();
  const std::size_t count = members.size();
  for (std::size_t i = 0; i < startCount; ++i) {
    Component* component = unstarted[i];
    // Most that wait here never woke (on objects never active): read first, cheaply.
    if (component && component->awoken && !component->started && CanRun(component)) {
      // Flagged and taken off the list before the hook, so it starts once. As the frame loop comes
      // after, its first OnFrame can follow in the same frame.
      component->started = true;
      Delist(*component, Component::UnstartedList);
      Hook(*component, "OnStart", [&] { component->OnStart(); });
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = members[i];
    if (CanRun(component) && component->started) Hook(*component, "OnFrame", [&] { component->OnFrame(); });
  }
}

void World::RunLateFrame() {
  auto& members = List(Component::LateFrameList);
  const std::size_t count = members.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = members[i];
    if (CanRun(component) && component->started) Hook(*component, "OnLateFrame", [&] { component->OnLateFrame(); });
  }
}

template <typename F>
void World::Broadcast(const char* hook, F&& call) {
  auto& live = List(Component::LiveList);
  // The size is read anew each round, so components that a hook adds are reached too.
  for (std::size_t i = 0; i < live.size(); ++i) {
    Component* component = live[i];
    if (CanRun(component)) Hook(*component, hook, [&] { call(*component); });
  }
}

void World::BroadcastFocus(bool hasFocus) {
  Broadcast("OnFocusChanged", [&](Component& c) { c.OnFocusChanged(hasFocus); });
}

void World::BroadcastPause(bool paused) {
  Broadcast("OnPauseChanged", [&](Component& c) { c.OnPauseChanged(paused); });
}

void World::BroadcastQuit() {
  Broadcast("OnQuitting", [](Component& c) { c.OnQuitting(); });
}

void World::DestroyEverything(std::vector<std::unique_ptr<Scene>>& scenes) {
  for (auto& scene : scenes) {
    for (SceneObject* root : scene->Roots()) MarkDestroyed(*root);
  }
  RunDestroys();
  // Objects made by the destroy hooks are freed here without a hook pass of their own.
  for (auto& scene : scenes) scene->objects.clear();
  templates.clear();
  for (auto& list : lists) list.clear();
  waiting.clear();
}

std::size_t World::LiveComponentCount() const {
  const auto& live = lists[Component::LiveList];
  // Slots emptied by Delist do not count, so components marked as destroyed are left out at once.
  return static_cast<std::size_t>(std::count_if(live.begin(), live.end(), [](Component* c) { return c != nullptr; }));
}

}  // namespace Vessik::Engine
