/*
 * Carries a toy from press to throw. A press makes the body kinematic and starts a short lift to
 * the point where the screen ray meets the drag layer; after it the toy sits on that point at each
 * drag event. Frames sample its speed meanwhile, and a release gives the body the mean and opens
 * the control window. The zone state decides whether a release throws, and whether entering the
 * zone counts.
 */
#include "board/ToyMovement.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "level/LevelTimeManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Vessik::Toys {

namespace Tw = Engine::Tweens;
using Engine::Physics::LayerMask;
using Levels::LevelTimeManager;

namespace {
bool PlayIsHeld() { return LevelTimeManager::IsGamePaused() || LevelTimeManager::IsTimeFinished(); }
}  // namespace

void ToyMovement::OnWake() {
  _rigidBody = Owner().Get<Engine::Physics::RigidBody>();
  _mainCamera = Engine::Camera::Main();
  _dragLayerMask = LayerMask::Of({"Drag"});
  _opponentDragLayerMask = LayerMask::Of({"OpponentDrag"});
  _layerMask = _dragLayerMask;
}

void ToyMovement::OnStart() {
  _defaultScale = transform().LocalScale();
  // Both sizes come from the scale at start: a toy at 2 is lifted to 3 and returns to 2, even if
  // released halfway through the change.
  _targetScale = _defaultScale * ScaleChange;
  if (_rigidBody) {
    _rigidBody->SetExtrapolate(true);
    _rigidBody->SetContinuousCollision(true);
  }
}

void ToyMovement::SetLayer(const char* name) { Owner().SetLayer(LayerMask::LayerNamed(name)); }

void ToyMovement::OnGrabbed(glm::vec2 screenPoint) {
  SetLayer("Grabbed");
  if (PlayIsHeld()) return;
  // Grabbed out of the zone, the toy gets its physics back on release but no throw velocity unless
  // OnExitMatchingZone has made it Out by then.
  if (_matchZoneState == MatchZoneState::Inside) _matchZoneState = MatchZoneState::MovingOut;
  _velocityQueue.clear();
  _isGrabbed = true;
  if (_rigidBody) _rigidBody->SetKinematic(true);
  MoveOnDragLayer(screenPoint);
}

void ToyMovement::OnDragged(glm::vec2 screenPoint) {
  SetLayer("Grabbed");
  if (PlayIsHeld()) return;
  MoveOnDragLayer(screenPoint);
}

void ToyMovement::MoveOnDragLayer(glm::vec2 screenPoint) {
  // A press refused while play is held leaves _isGrabbed false, so the drags after it move
  // nothing.
  if (!_isGrabbed) return;
  if (!_mainCamera) _mainCamera = Engine::Camera::Main();
  if (!_mainCamera) return;
  auto hit = Engine::Physics::CastRay(_mainCamera->RayThroughScreen(screenPoint), DragRayLength, _layerMask);
  if (!hit) return;
  switch (_trackingState) {
    case TrackingState::Following: transform().SetPosition(hit->point); break;
    case TrackingState::Elevating: break;
    case TrackingState::Grounded: {
      _trackingState = TrackingState::Elevating;
      ScaleTo(_targetScale);
      Tw::MoveTo(transform(), hit->point, ScaleChangeDuration).WhenComplete([this] {
        // A release during the lift has already set Grounded; without this test the tween's end
        // would turn that into Following.
        if (_trackingState == TrackingState::Elevating) _trackingState = TrackingState::Following;
      });
      break;
    }
  }
}

void ToyMovement::OnFrame() {
  if (!_isGrabbed) return;
  _layerMask = Owner().Tag() == "OpponentToy" ? _opponentDragLayerMask : _dragLayerMask;
  glm::vec3 position = transform().Position();
  // Only Following frames are sampled, so the quick lift adds nothing to the throw. _lastPosition
  // is kept up in every grabbed frame, so the first sample spans one frame.
  if (_trackingState == TrackingState::Following) AddToVelocityQueue(_lastPosition, position, Engine::Time::Delta());
  _lastPosition = position;
}

void ToyMovement::AddToVelocityQueue(glm::vec3 from, glm::vec3 to, float frameSeconds) {
  if (frameSeconds <= 0) return;  // a 0/0 sample would throw the toy with no number at all
  auto axis = [&](float now, float before) {
    // Moving 0.1 units in 0.02 s gives 5; 1 unit in 0.02 s gives 50, cut to 20.
    return std::clamp((now - before) / frameSeconds, -MaxAxisVelocity, MaxAxisVelocity);
  };
  _velocityQueue.emplace_back(axis(to.x, from.x), 0, axis(to.z, from.z));
  if (static_cast<int>(_velocityQueue.size()) > LastFramesCountForVelocity) _velocityQueue.pop_front();
}

glm::vec3 ToyMovement::GetAverageVelocity() const {
  if (LevelTimeManager::IsGamePaused()) return glm::vec3(0.0f);
  glm::vec3 sum(0.0f);
  for (const glm::vec3& sample : _velocityQueue) sum += sample;
  // With two samples of 10 on x the result is 20 / 5 = 4, so a very short drag throws weakly.
  return sum / static_cast<float>(LastFramesCountForVelocity);
}

void ToyMovement::OnPhysicsStep() {
  if (!_isGrabbed || !_rigidBody) return;
  _rigidBody->SetRotation(_rigidBody->Rotation() * _rotation);
}

void ToyMovement::OnReleased() {
  SetLayer("Toys");
  _isGrabbed = false;
  _trackingState = TrackingState::Grounded;
  // A toy can still be Inside here when its press was refused; its body is then left as it was.
  if (_matchZoneState != MatchZoneState::Inside && _rigidBody) {
    _rigidBody->SetKinematic(false);
    if (_matchZoneState == MatchZoneState::Out) _rigidBody->SetVelocity(GetAverageVelocity());
  }
  ScaleTo(_defaultScale);
  // The old window must stop first: after a second release 1.5 s later it would close the new one
  // 0.5 s in.
  if (_controlledCoroutine) StopTask(_controlledCoroutine);
  _isControlled = true;
  _controlledCoroutine = StartTask(ControlWindow());
}

Engine::Coroutine ToyMovement::ControlWindow() {
  co_await Engine::GameSeconds{ControlWindowSeconds};
  _isControlled = false;
  _controlledCoroutine = 0;
}

void ToyMovement::ScaleTo(glm::vec3 scale) {
  // Ends the previous scale change so that two tweens never pull the scale towards different
  // sizes.
  _scaleSequence.Kill();
  _scaleSequence = Tw::Sequence::Create();
  _scaleSequence.Append(Tw::ScaleTo(transform(), scale, ScaleChangeDuration));
}

void ToyMovement::OnEnterMatchingZone() {
  // A toy in MovingOut is ignored too: it has to leave the zone before it can enter again.
  if (_isGrabbed || _matchZoneState != MatchZoneState::Out) return;
  _matchZoneState = MatchZoneState::Inside;
  ScaleTo(_defaultScale);
}

void ToyMovement::OnExitMatchingZone() { _matchZoneState = MatchZoneState::Out; }

void ToyMovement::MoveToPoint(glm::vec3 position, glm::quat rotation, float duration, std::function<void()> onComplete) {
  if (_rigidBody) _rigidBody->SetKinematic(true);
  Tw::RotateTo(transform(), rotation, duration);
  auto move = Tw::MoveTo(transform(), position, duration);
  if (onComplete) move.WhenComplete(std::move(onComplete));
}

void ToyMovement::ThrowBack(glm::vec3 force) {
  if (!_rigidBody) return;
  _rigidBody->SetKinematic(false);
  if (_matchZoneState == MatchZoneState::Inside) {
    // Leaving Inside here keeps OnEnterMatchingZone from taking the toy again while it is on its
    // way out.
    _matchZoneState = MatchZoneState::MovingOut;
    _rigidBody->SetVelocity(glm::vec3(0.0f));
  }
  _rigidBody->ChangeVelocity(force);
}

void ToyMovement::OnDestroyed() {
  // The lift's completion captures this, so the tweens must not outlive the component.
  _scaleSequence.Kill();
  Tw::Kill(transform());
}

}  // namespace Vessik::Toys
