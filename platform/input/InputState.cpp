/*
 * Queues mouse, key and touch reports as they come in and shows them to the game once per input
 * phase. The setters only fill the queues and raw fields; BeginFrame turns them into the frame's
 * state, taking one change per button or key and one stage per finger, so quick presses are spread
 * over frames instead of lost. When no finger reports, the mouse can stand in as a touch.
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/Game.h"

namespace Vessik::Engine {

void InputState::Switch::Report(bool state) {
  // Compared with the newest waiting state, not the one shown now, so repeats are dropped and the
  // queue always alternates.
  bool last = changes.empty() ? held : changes.back();
  if (state != last) changes.push_back(state);
}

// A press and release reported within one frame show as down in this frame and up in the next.
void InputState::Switch::Advance() {
  down = up = false;
  if (changes.empty()) return;
  held = changes.front();
  changes.pop_front();
  down = held;
  up = !held;
}

InputState::InputState(Game& game) {
  inputPhase = game.Phases().input.Subscribe(*this, [this] { BeginFrame(); });
}

void InputState::SetMousePosition(glm::vec2 screen) {
  rawMouse = screen;
  hasMouse = true;
}

void InputState::SetMouseButton(int button, bool down) {
  // Called only for its range check, which throws before the array is indexed.
  Button(button);
  buttons[button].Report(down);
  hasMouse = true;
}

void InputState::SetMouse(glm::vec2 screen, bool leftButtonDown) {
  SetMousePosition(screen);
  SetMouseButton(0, leftButtonDown);
}

void InputState::SetKey(Key key, bool down) { keys[static_cast<int>(key)].Report(down); }

InputState::Finger& InputState::FingerWithId(int id) {
  auto it = std::find_if(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.id == id; });
  if (it != fingers.end()) return *it;
  fingers.emplace_back().id = id;
  return fingers.back();
}

// Whether the finger is down once its waiting events are taken.
bool InputState::Finger::WillBeDown() const {
  return events.empty() ? down : events.back().kind == FingerEvent::Down || events.back().kind == FingerEvent::Move;
}

glm::vec2 InputState::Finger::LastPosition() const { return events.empty() ? position : events.back().position; }

void InputState::SetTouch(int id, glm::vec2 screen) {
  Finger& finger = FingerWithId(id);
  finger.events.push_back({finger.WillBeDown() ? FingerEvent::Move : FingerEvent::Down, screen});
}

void InputState::ReleaseTouch(int id) {
  Finger& finger = FingerWithId(id);
  // A release carries no position, so it takes the last one reported; a second release finds the
  // finger already up and adds nothing.
  if (finger.WillBeDown()) finger.events.push_back({FingerEvent::Up, finger.LastPosition()});
}

void InputState::CancelTouch(int id) {
  Finger& finger = FingerWithId(id);
  if (finger.WillBeDown()) finger.events.push_back({FingerEvent::Cancel, finger.LastPosition()});
}

const InputState::Switch& InputState::Button(int button) const {
  if (button < 0 || button >= MouseButtonCount) {
    throw std::out_of_range("mouse button " + std::to_string(button) + " does not exist; buttons are 0 to 6");
  }
  return buttons[button];
}

void InputState::BeginFrame() {
  beforeFrame.Invoke();
  previousMouse = mouse;
  mouse = rawMouse;
  for (auto& button : buttons) button.Advance();
  for (auto& key : keys) key.Advance();
  AdvanceFingers();
  TouchFromMouse();
}

void InputState::AdvanceFingers() {
  frameTouches.clear();
  // A finger lifted last frame is dropped unless it has events waiting, which means it touched
  // down again.
  std::erase_if(fingers, [](const Finger& f) { return f.gone && f.events.empty(); });
  for (Finger& finger : fingers) {
    finger.gone = false;
    Touch touch;
    if (AdvanceFinger(finger, touch) && !finger.ignored) frameTouches.push_back(touch);
  }
  fromFingers = !frameTouches.empty();
}

bool InputState::AdvanceFinger(Finger& finger, Touch& touch) {
  auto& events = finger.events;
  auto absorbMoves = [&] {
    while (!events.empty() && events.front().kind == FingerEvent::Move) {
      finger.position = events.front().position;
      events.pop_front();
    }
  };
  if (!finger.down) {
    if (events.empty()) return false;
    finger.down = true;
    finger.position = events.front().position;
    events.pop_front();
    // Moves after the down are folded into it, but a release waits: down at (10, 10), move to (14,
    // 10) and up give Down at (14, 10) now and Up next frame.
    absorbMoves();
    bool otherReported = std::any_of(fingers.begin(), fingers.end(), [&](const Finger& other) {
      return &other != &finger && other.down && !other.ignored;
    });
    // Decided once at touch-down, so an ignored finger stays ignored until it lifts, even if the
    // other lifts first.
    finger.ignored = !multiTouchEnabled && otherReported;
    touch = {finger.id, finger.position, glm::vec2(0.0f), TouchStage::Down};
    return true;
  }
  glm::vec2 before = finger.position;
  absorbMoves();
  TouchStage phase = finger.position != before ? TouchStage::Moving : TouchStage::Holding;
  // A release takes the moves before it along: from (10, 10), a move to (13, 10) and up give Up
  // with a delta of (3, 0).
  if (!events.empty() && events.front().kind != FingerEvent::Down) {
    phase = events.front().kind == FingerEvent::Up ? TouchStage::Up : TouchStage::Cancelled;
    events.pop_front();
    finger.down = false;
    finger.gone = true;
  }
  touch = {finger.id, finger.position, finger.position - before, phase};
  return true;
}

void InputState::TouchFromMouse() {
  const Switch& left = buttons[0];
  // The up flag is checked too because held is already false in the release frame, and without it
  // the touch would never report Up.
  if (fromFingers || !mouseDrivesTouch || !(left.held || left.up)) return;
  TouchStage phase = left.down ? TouchStage::Down
                     : left.up ? TouchStage::Up
                     : MouseMovement() != glm::vec2(0.0f) ? TouchStage::Moving
                                                       : TouchStage::Holding;
  frameTouches.push_back({0, mouse, left.down ? glm::vec2(0.0f) : MouseMovement(), phase});
}

}  // namespace Vessik::Engine
