/*
 * Converts points between world, viewport and screen pixels, and builds the matrices for drawing.
 * Viewport coordinates, 0 to 1 across the camera's own rectangle, are the middle step: each screen
 * conversion passes through them. The depth in z is carried along unchanged, which is what makes
 * the way back possible. Enabled cameras are found through the registry they join and leave.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Game.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"

namespace Vessik::Engine {

namespace {
// Half HalfSize of the view at distance 1 (perspective) or in world units (orthographic).
glm::vec2 HalfView(const Camera& camera) {
  // An angle of 60 degrees gives tan(30°) ≈ 0.577, and an aspect of 16:9 then a half width of
  // about 1.026.
  float halfHeight = camera.orthographic ? camera.halfHeight
                                         : std::tan(glm::radians(camera.verticalAngle) * 0.5f);
  return {halfHeight * camera.Aspect(), halfHeight};
}
}  // namespace

void Camera::OnEnabled() { Registry<Camera>::Join(*this); }

void Camera::OnDisabled() { Registry<Camera>::Leave(*this); }

Camera* Camera::Main() {
  for (Camera* camera : Registry<Camera>::Current().All()) {
    if (camera->isMain) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::InDrawOrder() {
  // Sorts a copy, so the registry keeps the order of enabling that Main relies on.
  std::vector<Camera*> cameras = Registry<Camera>::Current().All();
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->drawOrder < b->drawOrder; });
  return cameras;
}

Rect Camera::PixelViewport() const {
  float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  // On a 1920 × 1080 screen the viewport {0.5, 0, 0.5, 1} becomes {960, 0, 960, 1080}.
  return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::Aspect() const {
  Rect pixels = PixelViewport();
  return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  // Scale is left out, so a scaled transform doesn't distort the view, and ViewportToWorld can
  // undo it with position and rotation alone.
  glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
  // Camera space looks down +Z; flip z so the usual right-handed projections apply.
  glm::mat4 flip = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
  glm::vec2 half = HalfView(*this);
  if (orthographic) return glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * flip;
  return glm::perspective(glm::radians(verticalAngle), Aspect(), nearPlane, farPlane) * flip;
}

glm::vec3 Camera::WorldToViewport(glm::vec3 world) const {
  glm::vec3 local = glm::vec3(ViewMatrix() * glm::vec4(world, 1.0f));
  glm::vec2 half = HalfView(*this);
  // Perspective divides by depth. With a 90 degree angle and aspect 1, local (2, 1, 4) scales to
  // (0.5, 0.25) and ends as (0.75, 0.625, 4). A point in the camera's plane maps to the centre.
  // Behind the camera z is negative and x and y come out mirrored, so callers must look at z
  // first.
  glm::vec2 scaled = orthographic ? glm::vec2(local) : (std::abs(local.z) > 1e-7f ? glm::vec2(local) / local.z : glm::vec2(0));
  return {0.5f + scaled.x / half.x * 0.5f, 0.5f + scaled.y / half.y * 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorld(glm::vec3 viewport) const {
  glm::vec2 half = HalfView(*this);
  glm::vec2 ndc{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y};
  // Undoes the division by depth: (0.75, 0.625, 4) gives back local (2, 1, 4). In perspective,
  // depth 0 yields the camera's position for every x and y.
  glm::vec3 local = orthographic ? glm::vec3(ndc, viewport.z) : glm::vec3(ndc * viewport.z, viewport.z);
  const Transform& t = transform();
  return t.Position() + t.Rotation() * local;
}

glm::vec3 Camera::ScreenToViewport(glm::vec3 screen) const {
  Rect pixels = PixelViewport();
  return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

glm::vec3 Camera::ViewportToScreen(glm::vec3 viewport) const {
  Rect pixels = PixelViewport();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

glm::vec3 Camera::WorldToScreen(glm::vec3 world) const { return ViewportToScreen(WorldToViewport(world)); }

glm::vec3 Camera::ScreenToWorld(glm::vec3 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }

Ray Camera::RayThroughViewport(glm::vec2 viewport) const {
  glm::vec3 nearPoint = ViewportToWorld({viewport, nearPlane});
  // One unit deeper than the start, so the direction never has zero length. Orthographic rays come
  // out parallel, perspective ones spread from the camera.
  glm::vec3 farPoint = ViewportToWorld({viewport, nearPlane + 1.0f});
  return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::RayThroughScreen(glm::vec2 screen) const {
  return RayThroughViewport(glm::vec2(ScreenToViewport({screen, 0})));
}

}  // namespace Vessik::Engine
