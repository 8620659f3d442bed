#pragma once
// The outline of one toy, owned by its ToyPicker (a plain object, not a
// component): an Outline component on the toy, drawn round the toy and
// everything below it, off until Enable. Both passes are drawn while on.
// It can pulse the toy's scale (to 1.1 times and back, 0.5 s each way) and
// the front pass's line width (dilate shift to 1, then to 0.5, 0.5 s each),
// once or over and over; the back pass keeps its width. Off puts the scale
// back and stops both on game time.
#include <glm/vec3.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Outline.h"
#include "platform/tween/Sequence.h"

namespace Vessik::Tavolin {

class ToyOutliner {
 public:
  // `initialScale`: the toy's board scale, to which Disable returns it.
  ToyOutliner(Engine::SceneObject& toy, glm::vec3 initialScale, bool shouldAnimateScale, bool shouldAnimateLineThickness,
              bool shouldCycleAnimation);

  void Enable();
  void Disable();

  bool IsOn() const { return _outline && _outline->IsEnabled(); }
  const Engine::Render::Outline* Outline() const { return _outline.Get(); }

 private:
  void AnimateScale();
  void AnimateLineThickness();

  glm::vec3 _initialScale;
  Engine::ObjectRef<Engine::Render::Outline> _outline;
  bool _shouldAnimateScale;
  bool _shouldAnimateLineThickness;
  bool _shouldCycleAnimation;
  Engine::Transform& _transform;
  Engine::Tweens::Sequence _scaleSequence;
  Engine::Tweens::Sequence _lineSequence;
};

}  // namespace Vessik::Tavolin
