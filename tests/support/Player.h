#pragma once
// What a player does in a headless game: finds what is on screen by name and
// taps it with the mouse through the pointer system (three frames: move,
// press, release).
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/engine/SceneObject.h"
#include "support/TestGame.h"

namespace Vessik::Testing {

// The first live object named `name` in the loaded scenes and the kept scene, or null.
Engine::SceneObject* FindObject(std::string_view name);
// The centre of an interface element on screen, in pixels.
glm::vec2 ScreenCentre(const Engine::SceneObject& element);
void TapAt(TestGame& harness, glm::vec2 screen);
// Taps the centre of the named interface element; fails the test when there is none.
void Tap(TestGame& harness, std::string_view name);

}  // namespace Vessik::Testing
