#pragma once
// The pick of a rack-board toy (enabled only in Tavolin and Palomir). A
// press on the toy lifts it onto the drag plane under the pointer: pick
// sound, outline, kinematic, 1.5 times its board size, the pick pose, a slow
// spin; one frame later the ToyHolder holds it. Letting go sends it to the
// rack or drops it back (ToyHolder). Presses and pointer moves are ignored
// while the toy is in the rack or on its way there.
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/ToyOutliner.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/PointerEvents.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Sequence.h"

namespace Vessik::Tavolin {

class ToyPicker : public Engine::Component,
                  public Engine::PointerDownHandler,
                  public Engine::PointerEnterHandler,
                  public Engine::PointerExitHandler {
 public:
  static constexpr float ScaleChange = 1.5f;
  static constexpr float ScaleChangeDuration = 0.1f;  // seconds of game time
  static constexpr float SpinDegreesPerSecond = 45;   // about the world up axis, while held

  ToyPicker() = default;
  ToyPicker(const ToyPicker& other);  // the authored fields only

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void OnPointerDown(Engine::PointerEvent& eventData) override { Touch(eventData.position); }
  void OnPointerEnter(Engine::PointerEvent& eventData) override { Touch(eventData.position); }
  void OnPointerExit(Engine::PointerEvent& eventData) override;

  // Drops the toy back to where it was picked, unless it is in the rack or under the pointer.
  void RevertPosition();
  // Drops it back even under the pointer: its release was refused.
  void PutBack();
  // Stops the spin and switches the outline off.
  void CancelHoldingEffects();
  void Highlight();
  void RevertHighlight();

  // At least one finger is down.
  static bool IsTouchDevice();
  // The fixed pose of a lifted toy of a one-character model ("X(Clone)"); none for any other.
  glm::vec3 PickedRotation() const { return PickedRotationOf(Owner().Name()); }
  static glm::vec3 PickedRotationOf(const std::string& name);
  const ToyOutliner* Outliner() const { return _toyOutliner.get(); }
  bool IsSpinning() const { return _shouldRotate; }

  float scaleValue = 1;              // authored: the toy's own size factor; 0 or less becomes 1
  bool isPointerOverTheToy = false;  // the pointer is on the toy
  bool isInSlot = false;             // in a rack slot or on its way into one

 private:
  void Touch(glm::vec2 screenPoint);
  Engine::Coroutine BecomeHeldNextFrame();
  Engine::Coroutine LetGoAfterExit();

  glm::vec3 _defaultScale{1.0f};  // board scale: DefaultToyScale × scaleValue
  glm::vec3 _targetScale{1.0f};   // lifted scale
  glm::vec3 _lastPosition{0.0f};  // local, before the lift
  glm::quat _lastRotation{1, 0, 0, 0};
  Engine::ObjectRef<Engine::Physics::RigidBody> _rigidBody;
  Engine::Tweens::Sequence _sequence;  // the running lift or drop
  bool _shouldRotate = false;
  std::unique_ptr<ToyOutliner> _toyOutliner;  // made when the toy wakes
};

}  // namespace Vessik::Tavolin
