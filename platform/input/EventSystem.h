#pragma once
// The pointer event system of a game (a module: EventSystem::Current()). It
// runs in the input phase, after the input system has taken the frame's
// input, and follows one pointer: the first touch when fingers are down,
// otherwise the mouse (its left button) once a mouse has reported itself.
// Each frame it casts the pointer through every ray caster (interface hits
// first, see PointerRaycasters) and sends, in this order:
//   press:   enter (a touch enters on its press), down, potential drag;
//   release: up, click (when released over the object that took the press
//            and no drag took the press away), end drag; a touch then exits;
//   move:    exit and enter as the object under the pointer changes;
//   drag:    begin drag once the pointer has moved pixelDragThreshold pixels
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
class InputSystem;

class EventSystem {
 public:
  static EventSystem& Current();

  explicit EventSystem(Game& game);

  // The pointer was over an interface element at this frame's input phase.
  bool IsPointerOverUI() const { return overUI; }
  // Every hit under `eventData.position`, in the order above.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // The pointer followed this frame, or null when there is none.
  const PointerEventData* CurrentPointer() const { return active ? &pointer : nullptr; }

  float pixelDragThreshold = 10;  // screen pixels

  // The input phase calls it.
  void Process();

 private:
  void Follow(bool touch, int pointerId, glm::vec2 position, glm::vec2 delta, bool pressed, bool released);
  void Press(GameObject* over, bool touch);
  void Release(GameObject* over);
  void Drag();
  void EnterAndExit(GameObject* target);

  Game& game;
  InputSystem& input;
  PointerEventData pointer;
  // Click counting, kept across pointers (a touch's data goes with its finger).
  ObjectRef<GameObject> lastPress;
  float lastPressTime = 0;  // real time
  int pressCount = 0;
  bool active = false;
  bool followingTouch = false;
  bool overUI = false;
  Connection inputPhase;
};

}  // namespace Vessik::Engine
