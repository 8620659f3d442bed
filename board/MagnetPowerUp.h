#pragma once
// The magnet object placed at the level's start when the magnet booster is
// chosen. A use draws IterationCount different kinds, each with all its
// toys resting on the board and at least two of them, and pulls them onto
// the two magnet points, where they are destroyed: a kind's first two toys
// fly together (0.75 s), its third follows, then the next kind. The draw
// ends early when no such kind is left, so a use never waits for a kind.
// DestroyMagnet keeps the booster chosen while stock is left, lifts the
// touch blocker and removes the magnet.
#include <vector>

#include "economy/PowerUp.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "ui/Popup.h"

namespace Vessik::Toys {

class MagnetPowerUp : public Engine::Component {
 public:
  using ToyList = std::vector<Engine::ObjectRef<Engine::SceneObject>>;
  static constexpr float FlightSeconds = 0.75f;   // game time, to a magnet point
  static constexpr float DestroyPause = 0.05f;    // game time, before the pulled toys go

  void OnDestroyed() override;

  void BringThreeToyToMagnet();
  void DestroyMagnet();
  // The pull of the last use is still running.
  bool IsPulling() const { return _sequence.IsPlaying(); }

  Engine::ObjectRef<Economy::PowerUp> autoMatchPowerUp;  // authored: the magnet's stock
  Engine::ObjectRef<UI::Popup> disableTouchPanel;        // authored: the touch blocker's key
  Engine::ObjectRef<Engine::Transform> FirstPosition;    // authored: the magnet points
  Engine::ObjectRef<Engine::Transform> SecondPosition;
  ToyList tempToys;          // the kind being drawn
  ToyList selectedToysList;  // the first toy of each kind drawn in this use

 private:
  // False when no kind can be drawn.
  bool GetToys();
  void Pull(Engine::SceneObject& toy, const Engine::ObjectRef<Engine::Transform>& point, bool join);

  Engine::Tweens::Sequence _sequence;
};

}  // namespace Vessik::Toys
