#pragma once
// The input of a game (a module: Game::Module<InputState>(), or PlayerInput::State()).
// The device side (the window's events, or a test) reports what the mouse,
// keys and fingers do at any time; at the start of each frame (the input
// phase) the system turns that into the frame's state, which stays the same
// for the whole frame:
// - a button, key or finger that went down and up again between two frames
//   reads as down in one frame and up in the next, so no press is lost;
// - a finger reads Began in its first frame, then Moved or Holding, then
//   Ended or Cancelled in its last frame;
// - with multi-touch off only one finger is reported: the one that went down
//   while no other was reported;
// - with no finger on the screen the left mouse button drives touch 0 (the
//   desktop stand-in for a finger) while mouseDrivesTouch is on.
#include <array>
#include <deque>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/Event.h"
#include "platform/input/Key.h"
#include "platform/input/TouchPoint.h"

namespace Vessik::Engine {

class Game;

class InputState : public Object {
 public:
  static constexpr int MouseButtonCount = 7;

  explicit InputState(Game& game);

  // Device side; each takes effect at the start of the next frame.
  void SetMousePosition(glm::vec2 screen);
  void SetMouseButton(int button, bool down);
  void SetMouse(glm::vec2 screen, bool leftButtonDown);
  void SetKey(Key key, bool down);
  // Puts a finger down, or moves one that is down.
  void SetTouch(int id, glm::vec2 screen);
  void ReleaseTouch(int id);
  void CancelTouch(int id);

  // This frame's state. Mouse buttons are 0 to 6; another number is a programming error.
  const std::vector<Touch>& Touches() const { return frameTouches; }
  // Whether this frame's touches come from fingers rather than the mouse.
  bool FromFingers() const { return fromFingers; }
  bool IsButtonHeld(int button) const { return Button(button).held; }
  bool WasButtonPressed(int button) const { return Button(button).down; }
  bool WasButtonReleased(int button) const { return Button(button).up; }
  glm::vec2 MousePosition() const { return mouse; }
  glm::vec2 MouseMovement() const { return mouse - previousMouse; }
  // A mouse has reported itself (always on desktop, never on a phone).
  bool HasMouse() const { return hasMouse; }
  bool IsKeyHeld(Key key) const { return KeyState(key).held; }
  bool WasKeyPressed(Key key) const { return KeyState(key).down; }
  bool WasKeyReleased(Key key) const { return KeyState(key).up; }

  bool multiTouchEnabled = true;
  bool mouseDrivesTouch = true;
  // Raised at the start of the input phase, before the frame's state is
  // taken: a window reports its events then, so a frame sees all that came
  // before it.
  Event<> beforeFrame;

  // The input phase calls it.
  void BeginFrame();

 private:
  // A button or key: its changes since the last frame, taken one a frame.
  struct Switch {
    bool held = false, down = false, up = false;
    std::deque<bool> changes;
    void Report(bool state);
    void Advance();
  };
  struct FingerEvent {
    enum Kind { Down, Move, Up, Cancel } kind;
    glm::vec2 position;
  };
  struct Finger {
    int id = 0;
    bool down = false;      // reported down
    bool ignored = false;   // went down while multi-touch was off and another finger was reported
    bool gone = false;      // reported up last frame
    glm::vec2 position{0.0f};
    std::deque<FingerEvent> events;  // reported since the last frame
    bool WillBeDown() const;
    glm::vec2 LastPosition() const;
  };

  const Switch& Button(int button) const;
  const Switch& KeyState(Key key) const { return keys[static_cast<int>(key)]; }
  Finger& FingerWithId(int id);
  void AdvanceFingers();
  bool AdvanceFinger(Finger& finger, Touch& touch);
  void TouchFromMouse();

  std::array<Switch, MouseButtonCount> buttons;
  std::array<Switch, KeyCount> keys;
  glm::vec2 rawMouse{0.0f}, mouse{0.0f}, previousMouse{0.0f};
  bool hasMouse = false;
  std::vector<Finger> fingers;  // in the order they first went down
  std::vector<Touch> frameTouches;
  bool fromFingers = false;
  Connection inputPhase;
};

}  // namespace Vessik::Engine
