/*
 * Turns the name of a scene object into a mouse tap on it. Tap finds the object, takes its centre
 * on screen and passes that to TapAt, which changes the shared input state and steps the game
 * after each change.
 */
#include "support/Player.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Game.h"
#include "platform/input/PlayerInput.h"
#include "platform/ui/RectTransform.h"

namespace Vessik::Testing {

namespace {
Engine::SceneObject* FindIn(const Engine::Scene& scene, std::string_view name) {
  for (const auto& object : scene.Objects()) {
    // Dead objects can still be listed by the scene, so a name match alone is not enough.
    if (object->IsAlive() && object->Name() == name) return object.get();
  }
  return nullptr;
}
}  // namespace

Engine::SceneObject* FindObject(std::string_view name) {
  auto& scenes = Engine::Game::Current().Scenes();
  for (Engine::Scene* scene : scenes.LoadedScenes()) {
    if (auto* found = FindIn(*scene, name)) return found;
  }
  return FindIn(scenes.KeptScene(), name);
}

glm::vec2 ScreenCentre(const Engine::SceneObject& element) {
  auto* rect = Engine::Widgets::RectTransform::Of(element.transform());
  if (!rect) return glm::vec2(element.transform().Position());
  // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 200) and (300,
  // 260) give (200, 230).
  auto corners = rect->WorldCorners();
  return glm::vec2(corners[0] + corners[2]) / 2.0f;
}

void TapAt(TestGame& harness, glm::vec2 screen) {
  auto& device = Engine::PlayerInput::State();
  device.SetMouse(screen, false);
  harness.StepFrames(1);
  device.SetMouse(screen, true);
  harness.StepFrames(1);
  device.SetMouseButton(0, false);
  harness.StepFrames(1);
}

void Tap(TestGame& harness, std::string_view name) {
  Engine::SceneObject* element = FindObject(name);
  // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
  // failure.
  ASSERT_NE(element, nullptr) << "nothing named " << name << " is on screen";
  TapAt(harness, ScreenCentre(*element));
}

}  // namespace Vessik::Testing
