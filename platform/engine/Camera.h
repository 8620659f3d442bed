#pragma once
// A camera: projection and the conversions between screen, viewport and world.
// The camera looks along its transform's forward (+Z). Screen points are in
// pixels from the lower-left corner; a screen or viewport point's z is the
// distance in front of the camera.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace Vessik::Engine {

class Camera : public Component {
 public:
  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();

  float aspect() const;          // of its pixel rectangle
  Rect pixelRect() const;        // the viewport in screen pixels
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
  glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
  Ray ViewportPointToRay(glm::vec2 viewport) const;
  Ray ScreenPointToRay(glm::vec2 screen) const;
  glm::mat4 ViewMatrix() const;        // world to camera space (+Z forward)
  glm::mat4 ProjectionMatrix() const;  // camera space to clip space, for the renderer

  bool orthographic = false;
  float fieldOfView = 60;       // vertical, degrees
  float orthographicSize = 5;   // half the view height, world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Rect rect{0, 0, 1, 1};        // viewport, normalised
  float depth = 0;              // draw order among cameras
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  int cullingMask = ~0;         // layers drawn and hit by its ray casters
};

}  // namespace Vessik::Engine
