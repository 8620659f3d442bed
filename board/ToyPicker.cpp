/*
 * Runs a toy's lift and drop as tween sequences, both kept in _sequence so that a new touch can
 * stop the one still running. Touch records the resting pose, ends earlier effects, checks the
 * input and then starts the lift; RevertPosition plays the way back to that pose. Handing the toy
 * to the ToyHolder, or taking it away, waits one frame in a coroutine. While isInSlot is set,
 * touches, exits and drops do nothing.
 */
#include "board/ToyPicker.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "board/ToyAudioController.h"
#include "board/ToyHolder.h"
#include "board/ToyScaleDataController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/input/PlayerInput.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Vessik::Tavolin {

namespace Tw = Engine::Tweens;
using Engine::PlayerInput;
using Engine::TouchStage;

namespace {
constexpr float DragRayLength = 100;  // world units

glm::vec3 BoardScale() {
  auto* scales = Toys::ToyScaleDataController::Instance();
  return scales ? scales->DefaultToyScale() : glm::vec3(1.0f);
}
}  // namespace

// The outliner, tweens and body reference belong to the source toy, so a copy starts without them
// and gets its own in OnWake and OnStart.
ToyPicker::ToyPicker(const ToyPicker& other) : Component(other), scaleValue(other.scaleValue) {}

void ToyPicker::OnWake() {
  // Must come before the outliner is built, which takes its resting scale from this factor.
  if (scaleValue <= 0) scaleValue = 1;
  isInSlot = false;
  _toyOutliner = std::make_unique<ToyOutliner>(Owner(), BoardScale() * scaleValue, false, true, true);
}

void ToyPicker::OnStart() {
  RevertHighlight();
  _defaultScale = BoardScale() * scaleValue;
  _targetScale = _defaultScale * ScaleChange;
  _rigidBody = Owner().Get<Engine::Physics::RigidBody>();
  if (_rigidBody) {
    _rigidBody->SetExtrapolate(true);
    _rigidBody->SetContinuousCollision(true);
  }
}

void ToyPicker::OnFrame() {
  if (!_shouldRotate) return;
  Engine::Transform& t = transform();
  // Scaled by the frame time: a 0.02 s frame turns the toy 0.9 degrees.
  float turn = glm::radians(SpinDegreesPerSecond * Engine::Time::Delta());
  t.SetRotation(glm::angleAxis(turn, glm::vec3(0, 1, 0)) * t.Rotation());
}

void ToyPicker::OnDestroyed() {
  // The drop's last call captures this, so the sequence must not outlive the picker.
  _sequence.Kill();
  Tw::Kill(transform());
}

bool ToyPicker::IsTouchDevice() { return PlayerInput::TouchCount() > 0; }

glm::vec3 ToyPicker::PickedRotationOf(const std::string& name) {
  bool oneCharacterModel = name.size() == 8 && name.ends_with("(Clone)");
  return oneCharacterModel ? glm::vec3(44.793f, -38.114f, -29.161f) : glm::vec3(0.0f);
}

void ToyPicker::Touch(glm::vec2 screenPoint) {
  if (isInSlot) return;
  isPointerOverTheToy = true;
  Engine::Transform& t = transform();
  float restSize = glm::dot(_defaultScale, _defaultScale);
  // The pose is recorded only at board scale, compared as squared lengths. At scale 1.1 the
  // resting value is 3.63; a toy lifted to 1.65 gives about 8.17 and keeps the older pose. Without
  // this test, a touch in mid-drop would make a point in the air the place to return to.
  if (std::abs(glm::dot(t.LocalScale(), t.LocalScale()) - restSize) <= 1e-4f * restSize) {
    _lastPosition = t.LocalPosition();
    _lastRotation = t.LocalRotation();
  }
  _sequence.Kill();
  CancelHoldingEffects();

  if (IsTouchDevice()) {
    TouchStage stage = PlayerInput::TouchAt(0).phase;
    if (stage == TouchStage::Up || stage == TouchStage::Cancelled) return;
  } else {
    bool otherButton = false;
    for (int button = 1; button < Engine::InputState::MouseButtonCount; ++button) otherButton |= PlayerInput::WasButtonPressed(button);
    if (!PlayerInput::IsButtonHeld(0) || otherButton) {
      RevertPosition();
      return;
    }
  }

  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return;
  auto hit = Engine::Physics::CastRay(camera->RayThroughScreen(screenPoint), DragRayLength,
                                      Engine::Physics::LayerMask::Of({"Drag"}));
  // Sound, spin, outline and lift all come after this test, so a ray that misses the "Drag" layer
  // starts none of them.
  if (!hit) return;
  if (auto* sounds = Audio::ToyAudioController::Instance()) sounds->PlayPickSound();
  _shouldRotate = true;
  Highlight();
  // Kinematic until the drop has ended, so that gravity and contacts do not fight the tweens.
  if (_rigidBody) _rigidBody->SetKinematic(true);
  _sequence = Tw::Sequence::Create();
  _sequence.Append(Tw::MoveTo(t, hit->point, ScaleChangeDuration))
      .Join(Tw::RotateTo(t, PickedRotation(), ScaleChangeDuration))
      .Join(Tw::ScaleTo(t, _targetScale, ScaleChangeDuration));
  StartTask(BecomeHeldNextFrame());
}

Engine::Coroutine ToyPicker::BecomeHeldNextFrame() {
  co_await Engine::NextFrame{};
  if (auto* holder = ToyHolder::Instance()) holder->SetSelectedObject(this);
}

void ToyPicker::OnPointerExit(Engine::PointerEvent&) {
  if (isInSlot) return;
  isPointerOverTheToy = false;
  CancelHoldingEffects();
  StartTask(LetGoAfterExit());
}

Engine::Coroutine ToyPicker::LetGoAfterExit() {
  // The phase is read before the wait: a finger that is down but not moving leaves the toy held.
  if (IsTouchDevice() && PlayerInput::TouchAt(0).phase != TouchStage::Moving) co_return;
  co_await Engine::NextFrame{};
  if (auto* holder = ToyHolder::Instance()) holder->SetSelectedObject(nullptr);
}

void ToyPicker::RevertPosition() {
  if (isInSlot || isPointerOverTheToy) return;
  Engine::Transform& t = transform();
  _sequence = Tw::Sequence::Create();
  _sequence.Append(Tw::LocalMoveTo(t, _lastPosition, ScaleChangeDuration))
      .Join(Tw::RotateTo(t, _lastRotation, ScaleChangeDuration))
      .Join(Tw::ScaleTo(t, _defaultScale, ScaleChangeDuration))
      .AppendCall([this] {
        if (_rigidBody) _rigidBody->SetKinematic(false);
      });
}

void ToyPicker::PutBack() {
  // Cleared first, since RevertPosition does nothing while the pointer counts as being over the
  // toy.
  isPointerOverTheToy = false;
  CancelHoldingEffects();
  RevertPosition();
}

void ToyPicker::CancelHoldingEffects() {
  _shouldRotate = false;
  RevertHighlight();
}

void ToyPicker::Highlight() {
  if (_toyOutliner) _toyOutliner->Enable();
}

void ToyPicker::RevertHighlight() {
  if (_toyOutliner) _toyOutliner->Disable();
}

}  // namespace Vessik::Tavolin
