#include "foundation/SceneObjectFitter.h"

#include <optional>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Core {
namespace {

// The main camera's view size in world units, at the object's distance in
// front of it (which only a perspective camera's view depends on).
std::optional<glm::vec2> ViewSizeAt(const Engine::Transform& transform) {
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) {
    Engine::Log::Error("No main camera: {} is not fitted to the screen", transform.Owner().Name());
    return std::nullopt;
  }
  float depth = camera->WorldToViewport(transform.Position()).z;
  glm::vec3 lowerLeft = camera->ViewportToWorld({0, 0, depth});
  glm::vec3 right = camera->ViewportToWorld({1, 0, depth});
  glm::vec3 top = camera->ViewportToWorld({0, 1, depth});
  return glm::vec2(glm::distance(lowerLeft, right), glm::distance(lowerLeft, top));
}

}  // namespace

void SceneObjectFitter::FitToCenterOfScreen(Engine::Transform& transform) {
  if (auto view = ViewSizeAt(transform)) transform.SetLocalScale({view->x, view->x, 0});
}

void SceneObjectFitter::FitToFullScreen(Engine::Transform& transform) {
  if (auto view = ViewSizeAt(transform)) transform.SetLocalScale({view->x, view->y, 0});
}

}  // namespace Vessik::Core
