/*
 * Holds a component's own state checks and hands the rest on: enabling goes to the current game's
 * world, tasks and delayed calls to its scheduler, with the component passed as their owner. Those
 * calls need a running game.
 */
#include "platform/engine/Component.h"

#include <stdexcept>

#include "platform/engine/Game.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeName.h"

namespace Vessik::Engine {

// Owner, lifecycle flags and list positions are left at their defaults, so a copy starts unwoken
// and unattached. A new field that copies should keep must be added here.
Component::Component(const Component& other)
    : Object(other), isEnabled(other.isEnabled), lists(other.lists), cloner(other.cloner) {}

Transform& Component::transform() const { return owner->transform(); }

const std::string& Component::Name() const { return owner->Name(); }

void Component::SetEnabled(bool enable) {
  if (isEnabled == enable) return;
  isEnabled = enable;
  // The flag is already stored, so without a live, non-template object the change is kept but the
  // world is not told.
  if (!owner || owner->IsTemplate() || !IsAlive()) return;
  auto& world = Game::Current().Objects();
  if (enable) {
    world.EnableComponent(*this);
  } else {
    world.DisableComponent(*this);
  }
}

bool Component::IsEnabledAndActive() const {
  return IsAlive() && isEnabled && owner && !owner->IsTemplate() && owner->IsActive();
}

TaskId Component::StartTask(Coroutine routine) {
  // The component's own enabled flag is not tested. A refused routine is destroyed with the
  // parameter, without having run.
  if (!IsAlive() || !owner || owner->IsTemplate() || !owner->IsActive()) {
    Log::Warning("A task of {} on {} did not start: its object is inactive or destroyed; activate it first",
                 TypeName(typeid(*this)), owner ? owner->Name() : std::string("no object"));
    return 0;
  }
  return Game::Current().Tasks().Start(*this, std::move(routine));
}

void Component::StopTask(TaskId id) { Game::Current().Tasks().Stop(id); }

void Component::StopTasks() { Game::Current().Tasks().StopAll(*this); }

TaskId Component::After(float delaySeconds, std::function<void()> call, TimeBase base) {
  return Game::Current().Tasks().Delay(*this, delaySeconds, base, std::move(call));
}

TaskId Component::Every(float delaySeconds, float repeatSeconds, std::function<void()> call, TimeBase base) {
  return Game::Current().Tasks().Delay(*this, delaySeconds, base, std::move(call), repeatSeconds);
}

void Component::CancelCalls() { Game::Current().Tasks().CancelCalls(*this); }

void Component::CancelCall(TaskId id) { Game::Current().Tasks().CancelCall(id); }

// The copy carries the cloner too, so it can itself be copied.
std::unique_ptr<Component> Component::Copy() const {
  if (!cloner) throw std::logic_error("component " + TypeName(typeid(*this)) + " can not be copied by Instantiate");
  return cloner(*this);
}

}  // namespace Vessik::Engine
