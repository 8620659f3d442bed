#pragma once
// The outline of one toy, owned by its ToyPicker (a plain object, not a
// component). While on it can pulse the toy's scale (to 1.1 times and back,
// 0.5 s each way) and the width of its front line (to 1, then to 0.5, 0.5 s
// each), once or over and over; off puts the scale back and stops both on
// game time. The outline drawing reads IsOn and FrontLineWidth.
#include <glm/vec3.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/tween/Sequence.h"

namespace Vessik::Tavolin {

class ToyOutliner {
 public:
  // `initialScale`: the toy's board scale, to which Disable returns it.
  ToyOutliner(Engine::SceneObject& toy, glm::vec3 initialScale, bool shouldAnimateScale, bool shouldAnimateLineThickness,
              bool shouldCycleAnimation);

  void Enable();
  void Disable();

  bool IsOn() const { return isOn; }
  float FrontLineWidth() const { return frontLineWidth; }  // the front pass's dilate shift

 private:
  void AnimateScale();
  void AnimateLineThickness();

  glm::vec3 _initialScale;
  bool _shouldAnimateScale;
  bool _shouldAnimateLineThickness;
  bool _shouldCycleAnimation;
  Engine::Transform& _transform;
  Engine::Tweens::Sequence _scaleSequence;
  Engine::Tweens::Sequence _lineSequence;
  bool isOn = false;
  float frontLineWidth = 1;
};

}  // namespace Vessik::Tavolin
