#pragma once
// The prize wheel. When it starts it scales the wheel by `wheelSize` and
// lays out one piece per prize, piece i at i × 360 / n degrees clockwise
// from the pointer at the top, with a separator line after each; pieces are
// larger the fewer there are. A spin turns the disc clockwise by a random
// angle of `spinDuration` × 600 to that plus 360 degrees over
// `spinDuration` seconds of real time (a quartic ease-out), then grants
// nothing itself: it reports the prize under the pointer to onSpinEndEvent.
// Layout and landing share one exact piece angle, so the prize reported is
// the piece the pointer shows. Both events are cleared after each spin; a
// spin asked for during a spin is ignored. A list outside piecesMin to
// piecesMax prizes is a warning naming the wheel, which then neither lays
// out nor spins.
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "ui/WheelDatas.h"

namespace Vessik::Engine::Widgets {
struct Sprite;
}

namespace Vessik::UI {

// The picture of the drawing named `name`; none when the run has no drawings.
std::shared_ptr<const Engine::Widgets::Sprite> DrawingOf(const std::string& name);

class PickerWheel : public Engine::Component {
 public:
  void OnStart() override;

  void Spin();
  // The spin by a drawn `angle` in degrees (Spin draws it).
  void SpinTo(float angle);
  bool IsSpinning() const { return _isSpinning; }
  void OnSpinStart(std::function<void()> action) { onSpinStartEvent = std::move(action); }
  void OnSpinEnd(std::function<void(const WheelData&)> action) { onSpinEndEvent = std::move(action); }
  // The piece under the pointer with the disc resting at Euler z = `restingZ` degrees.
  int LandedIndex(float restingZ) const;

  void Generate();
  Engine::SceneObject& InstantiatePiece();
  void DrawPiece(int index);

  Engine::ObjectRef<Engine::SceneObject> linePrefab;       // a separator, kept inactive
  Engine::ObjectRef<Engine::Transform> linesParent;
  Engine::ObjectRef<Engine::Transform> pickerWheelTransform;  // scaled by wheelSize
  Engine::ObjectRef<Engine::Transform> wheelCircle;          // the turning disc
  Engine::ObjectRef<Engine::SceneObject> wheelPiecePrefab;  // a piece, kept inactive; its first child is the visual
  Engine::ObjectRef<Engine::Transform> wheelPiecesParent;    // its position is the wheel's centre
  float spinDuration = 12;  // seconds of real time
  float wheelSize = 1;
  Engine::ObjectRef<WheelDatas> wheelDatas;
  std::function<void()> onSpinStartEvent;
  std::function<void(const WheelData&)> onSpinEndEvent;
  bool _isSpinning = false;
  glm::vec2 pieceMinSize{81, 160};
  glm::vec2 pieceMaxSize{144, 213};
  int piecesMin = 2;
  int piecesMax = 12;
  float randomRotateAngle = 0;  // degrees, computed when it starts
  float pieceAngle = 0;         // degrees, 360 / n
  float pieceHalfAngle = 0;     // degrees

 private:
  int PieceCount() const;
  // The editor check: the wheel's scale, and whether the list can make a wheel.
  bool Validate();
  // Turns `object` about the wheel's centre, clockwise by `degrees`.
  void TurnAboutCentre(Engine::Transform& object, float degrees) const;
  void Landed();

  int _pieceCount = 0;  // laid out when it started; 0: not laid out
  Engine::Tweens::Tween _spin;
};

}  // namespace Vessik::UI
