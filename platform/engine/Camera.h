#pragma once
// A camera: projection and the conversions between screen, viewport and world.
// Enabled cameras are listed in Registry<Camera> (joined in OnEnabled, left in
// OnDisabled), so finding one never walks the scenes.
// The camera looks along its transform's forward (+Z). Screen points are in
// pixels from the lower-left corner; a screen or viewport point's z is the
// distance in front of the camera.
// A camera draws under the interface, or over the root canvases up to a
// sorting order (and under the rest): so a popup can show a 3D stage.
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace Vessik::Engine {

class Camera : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  // The enabled camera marked main that was enabled first, or null.
  static Camera* Main();
  // The enabled cameras, lower drawOrder first; equal orders in the order enabled.
  static std::vector<Camera*> InDrawOrder();

  float Aspect() const;          // of its pixel rectangle
  Rect PixelViewport() const;        // the viewport in screen pixels
  glm::vec3 WorldToViewport(glm::vec3 world) const;
  glm::vec3 ViewportToWorld(glm::vec3 viewport) const;
  glm::vec3 WorldToScreen(glm::vec3 world) const;
  glm::vec3 ScreenToWorld(glm::vec3 screen) const;
  glm::vec3 ScreenToViewport(glm::vec3 screen) const;
  glm::vec3 ViewportToScreen(glm::vec3 viewport) const;
  Ray RayThroughViewport(glm::vec2 viewport) const;
  Ray RayThroughScreen(glm::vec2 screen) const;
  glm::mat4 ViewMatrix() const;        // world to camera space (+Z forward)
  glm::mat4 ProjectionMatrix() const;  // camera space to clip space, for the renderer

  bool isMain = false;          // the camera the game's rays and fits use
  bool orthographic = false;
  float verticalAngle = 60;       // vertical, degrees
  float halfHeight = 5;   // half the view height, world units
  float nearPlane = 0.3f;
  float farPlane = 1000;
  Rect viewport{0, 0, 1, 1};    // normalised
  float drawOrder = 0;          // lower draws first
  Color clearColor{0.19f, 0.3f, 0.47f, 1};
  int layerMask = ~0;         // layers drawn and hit by its ray casters
  std::optional<int> overCanvasesUpTo;  // none: under every canvas
};

}  // namespace Vessik::Engine
