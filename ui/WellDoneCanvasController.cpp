/*
 * Plays the level-won overlay: the cleared board's PoolFinished event brings it in and the
 * gameplay manager's WellDoneCanvasOff takes it out. Both directions are tween sequences on real
 * time, so a paused game does not hold them up. The canvas component is switched as well as faded,
 * and stays disabled from start until the board is cleared.
 */
#include "ui/WellDoneCanvasController.h"

#include "board/ToyAudioController.h"
#include "board/ToyPool.h"
#include "level/GameplayManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/WidgetTweens.h"

namespace Vessik::UI {

namespace Tw = Engine::Tweens;

void WellDoneCanvasController::OnStart() {
  _canvas = Owner().Get<Engine::Widgets::Canvas>();
  _canvasGroup = Owner().Get<Engine::Widgets::CanvasGroup>();
  if (_canvas) _canvas->SetEnabled(false);
  if (auto* pool = Toys::ToyPool::Instance()) {
    canvasOn = pool->PoolFinished.Subscribe(*this, [this] { CanvasOn(); });
  }
  if (auto* gameplay = Levels::GameplayManager::Instance()) {
    canvasOff = gameplay->WellDoneCanvasOff.Subscribe(*this, [this] { CanvasOff(); });
  }
}

void WellDoneCanvasController::CanvasOn() {
  // Enabled before the fade, which would otherwise run unseen.
  if (_canvas) _canvas->SetEnabled(true);
  auto sequence = Tw::Sequence::Create();
  if (_canvasGroup) sequence.Append(Tw::FadeTo(*_canvasGroup, 1, FadeInSeconds));
  if (wellDone) sequence.Append(Tw::ScaleTo(*wellDone, 1.0f, BounceSeconds).WithEase(Tw::Ease::OutBounce));
  // Steps run one after another, so this sound comes when the first bounce has ended and the hand
  // starts after it. A missing image only skips its own tween; the sounds still play.
  sequence.AppendCall([] {
    if (auto* sounds = Audio::ToyAudioController::Instance()) sounds->WellSoundPickSound();
  });
  if (hand) sequence.Append(Tw::ScaleTo(*hand, 1.0f, BounceSeconds).WithEase(Tw::Ease::OutBounce));
  sequence.AppendCall([] {
    if (auto* sounds = Audio::ToyAudioController::Instance()) sounds->HandSoundPickSound();
  });
  sequence.SetTimeBase(Engine::TimeBase::Real).OwnedBy(*this);
}

void WellDoneCanvasController::CanvasOff() {
  auto sequence = Tw::Sequence::Create();
  if (_canvasGroup) sequence.Append(Tw::FadeTo(*_canvasGroup, 0, FadeOutSeconds));
  // Placed between the fade and the shrinking: the canvas goes off once it is transparent, and the
  // scales then return to 0 unseen, ready to grow again at the next CanvasOn.
  sequence.AppendCall([this] {
    if (_canvas) _canvas->SetEnabled(false);
  });
  if (wellDone) sequence.Append(Tw::ScaleTo(*wellDone, 0.0f, BounceSeconds).WithEase(Tw::Ease::OutBounce));
  if (hand) sequence.Append(Tw::ScaleTo(*hand, 0.0f, BounceSeconds).WithEase(Tw::Ease::OutBounce));
  sequence.SetTimeBase(Engine::TimeBase::Real).OwnedBy(*this);
}

}  // namespace Vessik::UI
