#include "platform/engine/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace Vessik::Engine {

namespace {
// Half extents of the view at distance 1 (perspective) or in world units (orthographic).
glm::vec2 HalfView(const Camera& camera) {
  float halfHeight = camera.orthographic ? camera.orthographicSize
                                         : std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  return {halfHeight * camera.aspect(), halfHeight};
}
}  // namespace

Camera* Camera::main() {
  auto firstIn = [](const Scene& scene) -> Camera* {
    for (const auto& object : scene.Objects()) {
      if (!object->IsAlive() || !object->activeInHierarchy() || !object->CompareTag("MainCamera")) continue;
      if (auto* camera = object->GetComponent<Camera>(); camera && camera->enabled()) return camera;
    }
    return nullptr;
  };
  auto& scenes = Game::Current().Scenes();
  for (Scene* scene : scenes.LoadedScenes()) {
    if (Camera* camera = firstIn(*scene)) return camera;
  }
  return firstIn(scenes.DontDestroyOnLoadScene());
}

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  Rect pixels = pixelRect();
  return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
  // Camera space looks down +Z; flip z so the usual right-handed projections apply.
  glm::mat4 flip = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
  glm::vec2 half = HalfView(*this);
  if (orthographic) return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane) * flip;
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane) * flip;
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  glm::vec3 local = glm::vec3(ViewMatrix() * glm::vec4(world, 1.0f));
  glm::vec2 half = HalfView(*this);
  glm::vec2 scaled = orthographic ? glm::vec2(local) : (std::abs(local.z) > 1e-7f ? glm::vec2(local) / local.z : glm::vec2(0));
  return {0.5f + scaled.x / half.x * 0.5f, 0.5f + scaled.y / half.y * 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  glm::vec2 half = HalfView(*this);
  glm::vec2 ndc{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y};
  glm::vec3 local = orthographic ? glm::vec3(ndc, viewport.z) : glm::vec3(ndc * viewport.z, viewport.z);
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
  Rect pixels = pixelRect();
  return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
  Rect pixels = pixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
  glm::vec3 nearPoint = ViewportToWorldPoint({viewport, nearClipPlane});
  glm::vec3 farPoint = ViewportToWorldPoint({viewport, nearClipPlane + 1.0f});
  return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({screen, 0})));
}

}  // namespace Vessik::Engine
