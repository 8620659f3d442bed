#pragma once
// The idle motion of one rack slot, from the scene's start to its end,
// toy or no toy: a spin (half a turn about y every 6 s) or two swings at
// once (to −25° about x and back, to 25° about y and back, 5 s a leg), all
// linear on game time. The two swings are composed on the slot's rotation at
// its start, so neither undoes the other. The toy standing alone in the
// slot keeps a fixed pose inside it (the pick pose of a one-character
// model, else none), so it shows the slot's motion.
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Tavolin {

class ToyInSlotRotator : public Engine::Component {
 public:
  static constexpr float Duration = 6;    // seconds of one spin step
  static constexpr float DurationXY = 5;  // seconds of one swing leg

  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

  bool IsSlotFull() const { return transform().ChildCount() == 1; }
  Engine::SceneObject* ToyInSlot() const;
  void EmptyLastToyName() { _lastToyName.clear(); }
  void Rotate();
  void RotateX();
  void RotateY();
  void ResetRotation();
  void OnToyChangedInSlot();

  bool IsToyRotate360 = false;  // authored: spin instead of swing

 private:
  void Swing(float& angle, float degrees, void (ToyInSlotRotator::*again)());
  void Apply();

  glm::vec3 _rotation{0, -180, 0};
  glm::vec3 _rotationX{-25, 0, 0};
  glm::vec3 _rotationY{0, 25, 0};
  std::string _lastToyName;
  glm::quat _restRotation{1, 0, 0, 0};  // the slot's rotation at its start
  float _spin = 0, _swingX = 0, _swingY = 0;  // degrees from the rest rotation
  Engine::Connection toysSpawned;
  Engine::Connection slotsCleared;
};

}  // namespace Vessik::Tavolin
