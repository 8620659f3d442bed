/*
 * Runs the animation as a chain in which the end of one step starts the next: CanvasOn, Fly,
 * CanvasOff, Landed. The level time manager's event sets it off. The seconds are added between the
 * flight and the return, and the magnet has to wait for Landed.
 */
#include "ui/ExtraTimeAnimCanvasController.h"

#include "level/GameplayManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/TransformTweens.h"

namespace Vessik::UI {

using Engine::TimeBase;
namespace Tweens = Engine::Tweens;

void ExtraTimeAnimCanvasController::OnWake() { _canvas = Owner().Get<Engine::Widgets::Canvas>(); }

void ExtraTimeAnimCanvasController::OnStart() {
  if (_canvas) _canvas->SetEnabled(false);
  _levelTimeManager = Levels::LevelTimeManager::Instance();
  if (_levelTimeManager) animStart = _levelTimeManager->ExtraTimePowerUpAnimStart.Subscribe(*this, [this] { CanvasOn(); });
}

void ExtraTimeAnimCanvasController::OnDestroyed() { animStart.Disconnect(); }

void ExtraTimeAnimCanvasController::CanvasOn() {
  if (_canvas) _canvas->SetEnabled(true);
  if (!extraTimeImage) return;
  Tweens::ScaleTo(*extraTimeImage, 1.0f, FlightSeconds)
      .SetTimeBase(TimeBase::Real)
      .WithEase(Engine::Tweens::Ease::OutBounce)
      .OwnedBy(Owner())
      .WhenComplete([this] { Fly(); });
}

void ExtraTimeAnimCanvasController::Fly() {
  if (timeImage) Tweens::MoveTo(*extraTimeImage, timeImage->Position(), FlightSeconds).OwnedBy(Owner());
  // The grant hangs on this real-time shrink and not on the move, so it still comes if game time
  // stands still.
  Tweens::ScaleTo(*extraTimeImage, 0.0f, FlightSeconds).SetTimeBase(TimeBase::Real).OwnedBy(Owner()).WhenComplete([this] {
    if (_levelTimeManager) _levelTimeManager->SetLevelTimeExtraTimePowerUp();
    CanvasOff();
  });
}

void ExtraTimeAnimCanvasController::CanvasOff() {
  if (!extraTimeImage) {
    Landed();
    return;
  }
  // Without a rest point the icon is sent to where it already is, which keeps the tween and with
  // it the call to Landed.
  glm::vec3 rest = basePosition ? basePosition->Position() : extraTimeImage->Position();
  // After Fly the scale is already 0; a direct call to CanvasOff shrinks the icon here.
  Tweens::ScaleTo(*extraTimeImage, 0.0f, ReturnSeconds).SetTimeBase(TimeBase::Real).OwnedBy(Owner());
  Tweens::MoveTo(*extraTimeImage, rest, ReturnSeconds).SetTimeBase(TimeBase::Real).OwnedBy(Owner()).WhenComplete([this] {
    Landed();
  });
}

void ExtraTimeAnimCanvasController::Landed() {
  // The booster is out of use while StartMagnet runs. Afterwards a count of 2 selects it again and
  // a count of 0 leaves it off.
  if (extraTime) extraTime->SetIsInUse(false);
  if (auto* gameplay = Levels::GameplayManager::Instance()) gameplay->StartMagnet();
  if (extraTime) extraTime->SetIsInUse(extraTime->Count() > 0);
  if (_canvas) _canvas->SetEnabled(false);
}

}  // namespace Vessik::UI
