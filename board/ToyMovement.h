#pragma once
// The drag-and-throw behaviour of a toy on the pair board: present on every
// toy model and enabled only in Quorrel (a disabled one hears no pointer and
// runs no step). A press lifts the toy onto the drag plane under the finger;
// a release throws it with the mean of its last frame velocities. The
// Matcher takes a toy that lands in its zone within the control window
// after a release, and pushes any other back.
#include <deque>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/input/PointerEvents.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Sequence.h"

namespace Vessik::Toys {

enum class MatchZoneState { Inside = 0, MovingOut = 1, Out = 2 };
enum class TrackingState { Grounded = 0, Elevating = 1, Following = 2 };

class ToyMovement : public Engine::Component,
                    public Engine::PointerDownHandler,
                    public Engine::DragHandler,
                    public Engine::PointerUpHandler {
 public:
  static constexpr float ScaleChange = 1.5f;
  static constexpr float ScaleChangeDuration = 0.035f;  // seconds: every scale change and the lift
  static constexpr float MaxAxisVelocity = 20;          // world units per second, on x and z
  static constexpr int LastFramesCountForVelocity = 5;  // samples kept, and the divisor of their mean
  static constexpr float ControlWindowSeconds = 2;      // game time after a release
  static constexpr float DragRayLength = 100;

  ToyMovement() = default;
  ToyMovement(const ToyMovement& other) : Component(other) {}

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDestroyed() override;

  void OnPointerDown(Engine::PointerEvent& eventData) override { OnGrabbed(eventData.position); }
  void OnDrag(Engine::PointerEvent& eventData) override { OnDragged(eventData.position); }
  void OnPointerUp(Engine::PointerEvent& eventData) override { OnReleased(); }

  void OnGrabbed(glm::vec2 screenPoint);
  void OnDragged(glm::vec2 screenPoint);
  void OnReleased();

  void OnEnterMatchingZone();
  void OnExitMatchingZone();
  // Kinematic; turns and moves to the pose in `duration`, then runs `onComplete` (if any).
  void MoveToPoint(glm::vec3 position, glm::quat rotation, float duration, std::function<void()> onComplete = {});
  void ThrowBack(glm::vec3 force);

  // Zero while the game is paused; else the kept samples' sum over
  // LastFramesCountForVelocity, however many there are.
  glm::vec3 GetAverageVelocity() const;
  // One frame's sample, from the last position to this one: skipped for a
  // frame of no game time (a pause, an ad).
  void AddToVelocityQueue(glm::vec3 from, glm::vec3 to, float frameSeconds);

  bool IsGrabbed() const { return _isGrabbed; }
  bool IsControlled() const { return _isControlled; }
  MatchZoneState ZoneState() const { return _matchZoneState; }
  TrackingState Tracking() const { return _trackingState; }

 private:
  void MoveOnDragLayer(glm::vec2 screenPoint);
  void ScaleTo(glm::vec3 scale);
  void SetLayer(const char* name);
  Engine::Coroutine ControlWindow();

  glm::quat _rotation = glm::quat(glm::radians(glm::vec3(1, 1, 1)));
  std::deque<glm::vec3> _velocityQueue;
  glm::vec3 _defaultScale{1.0f};
  glm::vec3 _targetScale{1.0f};
  int _dragLayerMask = 0;
  int _opponentDragLayerMask = 0;
  int _layerMask = 0;
  glm::vec3 _lastPosition{0.0f};
  MatchZoneState _matchZoneState = MatchZoneState::Out;
  TrackingState _trackingState = TrackingState::Grounded;
  Engine::TaskId _controlledCoroutine = 0;
  Engine::ObjectRef<Engine::Camera> _mainCamera;
  Engine::ObjectRef<Engine::Physics::RigidBody> _rigidBody;
  Engine::Tweens::Sequence _scaleSequence;
  bool _isGrabbed = false;
  bool _isControlled = false;
};

}  // namespace Vessik::Toys
