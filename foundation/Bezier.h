#pragma once
// Points of linear and quadratic curves. The first one woken is Instance.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

namespace Vessik::Core {

class Bezier : public Engine::Component {
 public:
  void OnWake() override;
  void OnDestroyed() override;
  static Bezier* Instance();

  // Between 40 and 49 points (the count drawn at random) of the quadratic
  // curve from p0 through p1 to p2, at t = i / n for i = 1 … n: the last is p2.
  std::vector<glm::vec3> DrawLinearCurve(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) const;
  static glm::vec3 CalculateQuadraticBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2);
  static glm::vec3 CalculateLinearBezierPoint(float t, glm::vec3 p0, glm::vec3 p1);
};

}  // namespace Vessik::Core
