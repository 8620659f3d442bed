#pragma once
// The extra-time booster's animation at a level's start: the clock icon
// bounces in (1 s, real time), flies to the countdown's icon (1 s, game
// time) while it shrinks away (1 s, real time); then the booster's seconds
// are added and the icon goes back to its rest point (0.5 s, real time).
// When it is back the booster is deselected, the magnet's turn comes
// (GameplayManager::StartMagnet), and the booster is selected again while
// stock remains. The canvas is off outside the animation.
#include "economy/PowerUp.h"
#include "level/LevelTimeManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"

namespace Vessik::UI {

class ExtraTimeAnimCanvasController : public Engine::Component {
 public:
  static constexpr float FlightSeconds = 1.0f;
  static constexpr float ReturnSeconds = 0.5f;  // real time

  void OnWake() override;
  void OnStart() override;
  void OnDestroyed() override;

  void CanvasOn();
  void CanvasOff();

  Engine::ObjectRef<Engine::Transform> extraTimeImage;  // the flying clock icon, at scale zero at rest
  Engine::ObjectRef<Engine::Transform> timeImage;       // the countdown's icon, the flight's target
  Engine::ObjectRef<Engine::Transform> basePosition;    // the icon's rest point
  Engine::ObjectRef<Economy::PowerUp> extraTime;

 private:
  void Fly();
  void Landed();

  Engine::ObjectRef<Engine::Widgets::Canvas> _canvas;
  Engine::ObjectRef<Levels::LevelTimeManager> _levelTimeManager;
  Engine::Connection animStart;
};

}  // namespace Vessik::UI
