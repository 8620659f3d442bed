#pragma once
// The outline of one toy, owned by its ToyPicker (a plain object, not a
// component): an Outline component on the toy, drawn round the toy and
// everything below it, off until Enable. While on it can pulse the toy's
// scale (to 1.1 times and back, 0.5 s each way) and the width of its front
// line (to 1, then to 0.5, 0.5 s each), once or over and over; off puts the
// scale back and stops both on game time.
#include <glm/vec3.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Outline.h"
#include "platform/tween/Sequence.h"

namespace Vessik::Tavolin {

class ToyOutliner {
 public:
  static constexpr float PixelsPerLineWidth = 4;  // screen pixels of a front line width of 1

  // `initialScale`: the toy's board scale, to which Disable returns it.
  ToyOutliner(Engine::SceneObject& toy, glm::vec3 initialScale, bool shouldAnimateScale, bool shouldAnimateLineThickness,
              bool shouldCycleAnimation);

  void Enable();
  void Disable();

  bool IsOn() const { return _outline && _outline->IsEnabled(); }
  float FrontLineWidth() const { return frontLineWidth; }  // the front pass's dilate shift
  const Engine::Render::Outline* Outline() const { return _outline.Get(); }

 private:
  void AnimateScale();
  void AnimateLineThickness();
  void SetFrontLineWidth(float width);

  glm::vec3 _initialScale;
  Engine::ObjectRef<Engine::Render::Outline> _outline;
  bool _shouldAnimateScale;
  bool _shouldAnimateLineThickness;
  bool _shouldCycleAnimation;
  Engine::Transform& _transform;
  Engine::Tweens::Sequence _scaleSequence;
  Engine::Tweens::Sequence _lineSequence;
  float frontLineWidth = 1;
};

}  // namespace Vessik::Tavolin
