#pragma once
// The pointer event system of a game (a module: PointerRouter::Current()). It
// runs in the input phase, after the input system has taken the frame's
// input, and follows one pointer: the first touch when fingers are down,
// otherwise the mouse (its left button) once a mouse has reported itself.
// Each frame it casts the pointer through every ray caster (interface hits
// first, see PointerPickers) and sends, in this order:
//   press:   enter (a touch enters on its press), down, potential drag;
//   release: up, click (when released over the object that took the press
//            and no drag took the press away), end drag; a touch then exits;
//   move:    exit and enter as the object under the pointer changes;
//   drag:    begin drag once the pointer has moved dragThresholdPixels pixels
//            from the press (at once when the handler turned the threshold
//            off), then drag on every frame it moves. A drag handler other
//            than the pressed object takes the press away (up, no click).
// Handlers are found on the hit object or up through its parents; enter and
// exit go to each object between the old and the new one and their common
// parent. Destroyed objects are skipped.
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/input/PointerEvents.h"

namespace Vessik::Engine {

class Game;
class InputState;

class PointerRouter : public Object {
 public:
  static PointerRouter& Current();

  explicit PointerRouter(Game& game);

  // The pointer was over an interface element at this frame's input phase.
  bool IsPointerOverUI() const { return overUI; }
  // Every hit under `eventData.position`, in the order above.
  void HitsAt(const PointerEvent& eventData, std::vector<PointerHit>& results) const;
  // The pointer followed this frame, or null when there is none.
  const PointerEvent* CurrentPointer() const { return active ? &pointer : nullptr; }

  float dragThresholdPixels = 10;  // screen pixels

  // The input phase calls it.
  void Process();

 private:
  void Follow(bool touch, int pointerId, glm::vec2 position, glm::vec2 delta, bool pressed, bool released);
  void Press(SceneObject* over, bool touch);
  void Release(SceneObject* over);
  void Drag();
  void EnterAndExit(SceneObject* target);

  Game& game;
  InputState& input;
  PointerEvent pointer;
  // Click counting, kept across pointers (a touch's data goes with its finger).
  ObjectRef<SceneObject> lastPress;
  float lastPressTime = 0;  // real time
  int pressCount = 0;
  bool active = false;
  bool followingTouch = false;
  bool overUI = false;
  Connection inputPhase;
};

}  // namespace Vessik::Engine
