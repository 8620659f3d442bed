/*
 * Sends one rack toy back to the board. The toy is first freed from its tweens and its parent,
 * then scaled and moved by two tweens of equal length towards a random point in the spawn box. Its
 * collider and slot flag are restored straight away, its physics only at the end of the flight.
 */
#include "board/TavolinZoneClear.h"

#include "board/ToyPicker.h"
#include "board/ToyScaleDataController.h"
#include "platform/engine/Game.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Vessik::Tavolin {

namespace Tw = Engine::Tweens;

namespace {
struct Latest {
  Engine::ObjectRef<TavolinZoneClear> instance;
};
}  // namespace

TavolinZoneClear* TavolinZoneClear::Instance() { return Engine::Game::Current().Module<Latest>().instance.Get(); }

void TavolinZoneClear::OnWake() { Engine::Game::Current().Module<Latest>().instance = this; }

void TavolinZoneClear::ClearTavolinZone(Engine::SceneObject& toy) {
  Engine::Transform& t = toy.transform();
  // Must come before the new tweens start on this transform, or it would end them too.
  Tw::Kill(t);
  t.SetParent(nullptr, true);
  Engine::Bounds box = gameZone ? gameZone->spawnBounds : Engine::Bounds{};
  glm::vec3 low = box.min(), high = box.max();
  glm::vec3 target{Engine::Random::Between(low.x, high.x), Engine::Random::Between(low.y, high.y),
                   Engine::Random::Between(low.z, high.z)};
  auto* picker = toy.Get<ToyPicker>();
  auto* scales = Toys::ToyScaleDataController::Instance();
  // A missing controller or picker counts as 1: a default scale of 0.5 and a scaleValue of 1.2
  // give 0.6.
  glm::vec3 boardScale = (scales ? scales->DefaultToyScale() : glm::vec3(1.0f)) * (picker ? picker->scaleValue : 1.0f);
  Tw::ScaleTo(t, boardScale, ReturnSeconds).SetTimeBase(Engine::TimeBase::Real);
  // A body that physics moves would hold the toy where it stood, so it
  // falls only once it has landed on its point.
  Engine::ObjectRef<Engine::Physics::RigidBody> body = toy.Get<Engine::Physics::RigidBody>();
  if (body) body->SetKinematic(true);
  Tw::MoveTo(t, target, ReturnSeconds).SetTimeBase(Engine::TimeBase::Real).WhenComplete([body] {
    // The body may be gone before the flight ends, hence the reference and the test.
    if (body) body->SetKinematic(false);
  });
  if (auto* collider = toy.Get<Engine::Physics::Collider>()) collider->SetEnabled(true);
  // ToyHolder refuses to send a toy marked as in a slot, so without this the returned toy could
  // not be sent again.
  if (picker) picker->isInSlot = false;
}

}  // namespace Vessik::Tavolin
