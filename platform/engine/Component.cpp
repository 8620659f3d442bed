#include "platform/engine/Component.h"

#include <stdexcept>

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"

namespace Vessik::Engine {

Component::Component(const Component& other) : Object(other), isEnabled(other.isEnabled), cloner(other.cloner) {}

Transform& Component::transform() const { return owner->transform(); }

const std::string& Component::name() const { return owner->name(); }

void Component::SetEnabled(bool enable) {
  if (isEnabled == enable) return;
  isEnabled = enable;
  if (!owner || owner->IsTemplate() || !IsAlive()) return;
  auto& world = Game::Current().Objects();
  if (enable) {
    world.EnableComponent(*this);
  } else {
    world.DisableComponent(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  return IsAlive() && isEnabled && owner && !owner->IsTemplate() && owner->activeInHierarchy();
}

TaskId Component::StartCoroutine(Coroutine routine) { return Game::Current().Tasks().Start(*this, std::move(routine)); }

void Component::StopCoroutine(TaskId id) { Game::Current().Tasks().Stop(id); }

void Component::StopAllCoroutines() { Game::Current().Tasks().StopAll(*this); }

TaskId Component::Invoke(std::function<void()> call, float delaySeconds, TimeBase base) {
  return Game::Current().Tasks().Delay(*this, delaySeconds, base, std::move(call));
}

TaskId Component::InvokeRepeating(std::function<void()> call, float delaySeconds, float repeatSeconds, TimeBase base) {
  return Game::Current().Tasks().Delay(*this, delaySeconds, base, std::move(call), repeatSeconds);
}

void Component::CancelInvoke() { Game::Current().Tasks().CancelCalls(*this); }

void Component::CancelInvoke(TaskId id) { Game::Current().Tasks().CancelCall(id); }

std::unique_ptr<Component> Component::Clone() const {
  if (!cloner) throw std::logic_error("component " + TypeName(typeid(*this)) + " can not be copied by Instantiate");
  return cloner(*this);
}

}  // namespace Vessik::Engine
