/*
 * Turns touches and mouse drags into changes of the main camera, frame by frame. OnFrame gives up
 * the whole frame while the pointer is over the interface; otherwise a pinch is applied first and
 * Pan runs after it. Pan carries its anchor from one frame to the next in panStart.
 */
#include "foundation/CameraZoom.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "foundation/TouchHelper.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/input/PlayerInput.h"

namespace Vessik::Core {

using Engine::PlayerInput;

namespace {
constexpr float PinchFactor = 0.1f;
constexpr float PanDepth = 10;
constexpr float PanFactor = 2;
constexpr float MinX = -3, MaxX = 6, MinZ = -12, MaxZ = 1;
}  // namespace

void CameraZoom::OnFrame() {
  if (TouchHelper::IsPointerOverUIObject()) return;
  if (PlayerInput::TouchCount() == 2) {
    auto first = PlayerInput::TouchAt(0), second = PlayerInput::TouchAt(1);
    float before = glm::distance(first.position - first.movement, second.position - second.movement);
    float now = glm::distance(first.position, second.position);
    // Fingers going from 200 to 230 apart give an increment of 3, which takes a half height of 9
    // to 6: spreading them zooms in.
    Zoom((now - before) * PinchFactor);
  }
  Pan();
}

void CameraZoom::Zoom(float increment) {
  Engine::Log::Info("Zoom diff{}", increment);
  auto* camera = Engine::Camera::Main();
  if (!camera) return;
  camera->halfHeight = std::clamp(camera->halfHeight - increment, zoomOutMin, zoomOutMax);
}

void CameraZoom::ZoomPers(float increment) {
  Engine::Log::Info("Zoom diff{}", increment);
  auto* camera = Engine::Camera::Main();
  if (!camera) return;
  camera->verticalAngle = std::clamp(camera->verticalAngle - increment, zoomOutMin, zoomOutMax);
}

void CameraZoom::Pan() {
  auto* camera = Engine::Camera::Main();
  if (!camera) return;
  auto worldUnderPointer = [&] {
    auto screen = PlayerInput::MousePosition();
    return camera->ScreenToWorld({screen.x, screen.y, PanDepth});
  };
  if (PlayerInput::WasButtonPressed(0)) panStart = worldUnderPointer();
  // A press made over the interface never sets panStart, so sliding off it with the button held
  // does not start a pan.
  if (!PlayerInput::IsButtonHeld(0) || !panStart) {
    panStart.reset();
    return;
  }
  glm::vec3 drag = *panStart - worldUnderPointer();
  auto& transform = camera->transform();
  glm::vec3 position = transform.Position() + drag * PanFactor;
  position.x = std::clamp(position.x, MinX, MaxX);
  position.z = std::clamp(position.z, MinZ, MaxZ);
  transform.SetPosition(position);
  // The camera has just moved, so the same screen point now maps to another world point. Without a
  // new anchor the next frame would count that move as drag.
  panStart = worldUnderPointer();
}

}  // namespace Vessik::Core
