/*
 * Translates window events into calls on the input state, text entry, screen and game. Apply does
 * the work; `fingers` and `buttonsHeld` remember what is down, so that LetGo can undo it when
 * focus is lost.
 */
#include "platform/input/WindowInput.h"

#include <algorithm>

#include "platform/engine/Game.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputState.h"
#include "platform/input/TextEntry.h"

namespace Vessik::Engine {

int WindowInput::FingerNumber(std::int64_t finger) {
  if (auto found = fingers.find(finger); found != fingers.end()) return found->second;
  // With 0 and 2 taken, a new finger gets 1. A number is free again once its finger lifts.
  int number = 0;
  while (std::any_of(fingers.begin(), fingers.end(), [number](const auto& entry) { return entry.second == number; })) ++number;
  fingers[finger] = number;
  return number;
}

void WindowInput::LetGo() {
  auto& input = game.Module<InputState>();
  // Fingers are cancelled, not released, so the input state can tell this from a normal lift.
  for (const auto& [device, number] : fingers) input.CancelTouch(number);
  fingers.clear();
  for (int button = 0; button < InputState::MouseButtonCount; ++button) {
    if (buttonsHeld & (1 << button)) input.SetMouseButton(button, false);
  }
  buttonsHeld = 0;
}

void WindowInput::Apply(const WindowEvent& event) {
  auto& input = game.Module<InputState>();
  using Kind = WindowEvent::Kind;
  switch (event.kind) {
    case Kind::MouseMoved:
      input.SetMousePosition(event.position);
      break;
    case Kind::MouseButton:
      // The range check also keeps the shift below within the bits that LetGo goes through.
      if (event.button < 0 || event.button >= InputState::MouseButtonCount) break;
      input.SetMousePosition(event.position);
      input.SetMouseButton(event.button, event.pressed);
      // Button 2 is bit 4: a press sets it and a release clears it, leaving the other buttons
      // alone.
      buttonsHeld = event.pressed ? buttonsHeld | (1 << event.button) : buttonsHeld & ~(1 << event.button);
      break;
    case Kind::FingerDown:
    case Kind::FingerMoved:
      input.SetTouch(FingerNumber(event.finger), event.position);
      break;
    case Kind::FingerUp:
      // A finger that LetGo has already dropped is no longer in the map, so its late lift is
      // ignored.
      if (auto found = fingers.find(event.finger); found != fingers.end()) {
        input.ReleaseTouch(found->second);
        fingers.erase(found);
      }
      break;
    case Kind::KeyChanged:
      input.SetKey(event.key, event.pressed);
      break;
    case Kind::TextTyped:
      TextEntry::Current().Type(event.text);
      break;
    case Kind::TextErased:
      TextEntry::Current().Erase();
      break;
    case Kind::TextSubmitted:
      TextEntry::Current().Submit();
      break;
    case Kind::Resized: {
      auto& screen = Screen::State();
      screen.SetSize(event.size.x, event.size.y);
      // A density of 0 means the event carries none, and the old value stays.
      if (event.density > 0) screen.density = event.density;
      break;
    }
    case Kind::FocusGained:
    case Kind::FocusLost: {
      bool gained = event.kind == Kind::FocusGained;
      if (gained == hasFocus) break;
      hasFocus = gained;
      // Held input is let go before the game is told that focus is gone.
      if (!gained) LetGo();
      game.SetFocus(gained);
      break;
    }
    case Kind::Paused:
    case Kind::Resumed: {
      bool pause = event.kind == Kind::Paused;
      if (pause == paused) break;
      paused = pause;
      game.SetPaused(pause);
      break;
    }
    case Kind::CloseRequested:
      game.Quit();
      break;
  }
}

}  // namespace Vessik::Engine
