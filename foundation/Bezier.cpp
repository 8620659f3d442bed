/*
 * Registers one component in the game's singleton table and samples curves from plain formulas.
 */
#include "foundation/Bezier.h"

#include <typeindex>

#include "platform/engine/Game.h"
#include "platform/engine/Random.h"

namespace Vessik::Core {

namespace {
Engine::ObjectRef<Engine::Component>& Slot() {
  return Engine::Game::Current().Singletons()[std::type_index(typeid(Bezier))];
}
}  // namespace

void Bezier::OnWake() {
  if (!Slot()) Slot() = Engine::ObjectRef<Engine::Component>(this);
}

void Bezier::OnDestroyed() {
  // Only the holder empties the slot, so destroying a later Bezier leaves Instance as it was.
  if (Slot().Get() == this) Slot() = {};
}

Bezier* Bezier::Instance() {
  // The slot lives in the current game, so without one there is nothing to look up.
  if (!Engine::Game::HasCurrent()) return nullptr;
  return static_cast<Bezier*>(Slot().Get());
}

std::vector<glm::vec3> Bezier::DrawLinearCurve(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) const {
  int count = Engine::Random::RangeExclusive(40, 50);
  std::vector<glm::vec3> points;
  points.reserve(count);
  // Starting at 1 leaves p0 out of the points; at i = count, t is 1 and u is 0.
  for (int i = 1; i <= count; ++i) {
    points.push_back(CalculateQuadraticBezierPoint(static_cast<float>(i) / static_cast<float>(count), p0, p1, p2));
  }
  return points;
}

glm::vec3 Bezier::CalculateQuadraticBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) {
  float u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

glm::vec3 Bezier::CalculateLinearBezierPoint(float t, glm::vec3 p0, glm::vec3 p1) { return p0 + (p1 - p0) * t; }

}  // namespace Vessik::Core
