/*
 * Drives a toy's highlight with two independent tween sequences, one for scale and one for line
 * width. Enable starts those the constructor's flags allow, and each cycling sequence starts its
 * successor from its completion callback until Disable kills it. The callbacks hold `this` and the
 * transform is held by reference, so neither the toy nor the outliner may go away while a sequence
 * runs.
 */
#include "board/ToyOutliner.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Vessik::Tavolin {

namespace Tw = Engine::Tweens;

ToyOutliner::ToyOutliner(Engine::SceneObject& toy, glm::vec3 initialScale, bool shouldAnimateScale,
                         bool shouldAnimateLineThickness, bool shouldCycleAnimation)
    : _initialScale(initialScale),
      _shouldAnimateScale(shouldAnimateScale),
      _shouldAnimateLineThickness(shouldAnimateLineThickness),
      _shouldCycleAnimation(shouldCycleAnimation),
      _transform(toy.transform()) {
  auto& outline = toy.Add<Engine::Render::Outline>();
  outline.color = {0.9f, 0.7f, 0.0f, 1.0f};
  outline.fillColor = {0.9f, 0.7f, 0.0f, 0.25f};
  outline.front = {true, 1};
  outline.back = {true, 1};
  outline.SetEnabled(false);
  _outline = &outline;
}

void ToyOutliner::Enable() {
  if (_outline) {
    _outline->SetEnabled(true);
    _outline->front.on = true;
    _outline->back.on = true;
  }
  if (_shouldAnimateScale) AnimateScale();
  if (_shouldAnimateLineThickness) AnimateLineThickness();
}

void ToyOutliner::Disable() {
  if (_outline) {
    _outline->front.on = false;
    _outline->back.on = false;
  }
  // Undoes a pulse but leaves a toy at or below its initial scale alone. The line width is not
  // reset.
  if (_transform.LocalScale().x > _initialScale.x) _transform.SetLocalScale(_initialScale);
  _scaleSequence.Kill();
  _lineSequence.Kill();
  if (_outline) _outline->SetEnabled(false);
}

void ToyOutliner::AnimateScale() {
  _scaleSequence = Tw::Sequence::Create();
  _scaleSequence.WithTarget(_transform);
  _scaleSequence.Append(Tw::ScaleTo(_transform, 1.1f * _initialScale, 0.5f));
  // Without cycling the pulse ends at 1.1 times the scale and stays there until Disable.
  if (!_shouldCycleAnimation) return;
  _scaleSequence.Append(Tw::ScaleTo(_transform, _initialScale, 0.5f));
  _scaleSequence.WhenComplete([this] { AnimateScale(); });
}

void ToyOutliner::AnimateLineThickness() {
  // The outline is looked up on each call, so a tween that outlives the component reads 1 and
  // writes nothing.
  auto width = [this] { return _outline ? _outline->front.dilateShift : 1.0f; };
  auto setWidth = [this](float value) {
    if (_outline) _outline->front.dilateShift = value;
  };
  _lineSequence = Tw::Sequence::Create();
  _lineSequence.WithTarget(_transform);
  _lineSequence.Append(Tw::Animate<float>(width, setWidth, 1.0f, 0.5f, &_transform));
  _lineSequence.Append(Tw::Animate<float>(width, setWidth, 0.5f, 0.5f, &_transform));
  if (_shouldCycleAnimation) _lineSequence.WhenComplete([this] { AnimateLineThickness(); });
}

}  // namespace Vessik::Tavolin
