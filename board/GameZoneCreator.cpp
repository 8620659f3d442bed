/*
 * Turns viewport points into ground points and builds the walls and boxes around them. OnWake
 * settles the camera and the top offset first, since all later steps use them. The walls come
 * next, their centres give the play box, and the drag layer is scaled last because it reads that
 * box. Without a GameZone the walls are still made, but the boxes and the drag layer are left
 * alone.
 */
#include "board/GameZoneCreator.h"

#include <limits>

#include <glm/geometric.hpp>

#include "board/GroundPoint.h"
#include "platform/engine/Screen.h"
#include "platform/physics/BoxCollider.h"

namespace Vessik::Toys {

void GameZoneCreator::OnWake() {
  _mainCamera = Engine::Camera::Main();
  Engine::Rect safe = Engine::Screen::SafeArea();
  // With a height of 1920 and a safe area ending at 1824, this adds 0.05, so the default 0.1
  // becomes 0.15. It adds to the field itself, so a second call would count the inset twice.
  playableAreaTopOffset += 1 - (safe.y + safe.height) / static_cast<float>(Engine::Screen::Height());
  if (!_mainCamera) {
    Engine::Log::Warning("No main camera: the play area is not fitted");
    return;
  }
  CreateGameZone();
}

glm::vec3 GameZoneCreator::GetWorldPosition(glm::vec2 viewport) const {
  auto point = _mainCamera ? GroundPoint(*_mainCamera, viewport) : std::nullopt;
  return point.value_or(glm::vec3(0.0f));
}

void GameZoneCreator::CreateGameZone() {
  glm::vec3 p00 = GetWorldPosition({0, 0}), p01 = GetWorldPosition({0, 1}), p10 = GetWorldPosition({1, 0});
  float band = 1 - playableAreaBottomOffset - playableAreaTopOffset;
  _distanceVertical = glm::distance(p00, p01) * band + 1;
  _distanceHorizontal = glm::distance(p00, p10) * playableAreaBoundsWidth + 1;
  // The middle of the free band: offsets of 0.1 and 0.1 leave a band of 0.8 and a row at 0.5.
  float rowY = 1 - playableAreaTopOffset - band / 2;
  float leftX = ViewportCenterX - playableAreaBoundsWidth / 2, rightX = ViewportCenterX + playableAreaBoundsWidth / 2;
  float half = WallThickness / 2;
  // Moving the centre out by half the thickness puts the wall's inner face on the ground point.
  glm::vec3 left = CheckRay(leftX, rowY, {-half, 0, 0}, {WallThickness, WallHeight, 2 * _distanceVertical});
  glm::vec3 right = CheckRay(rightX, rowY, {half, 0, 0}, {WallThickness, WallHeight, 2 * _distanceVertical});
  // The lid: its centre ends at 15 + 2.5 = 17.5, so its underside rests at 15, the top of the
  // walls.
  CheckRay(ViewportCenterX, rowY, {0, WallHeight, 0}, {_distanceHorizontal, WallThickness, 1.5f * _distanceVertical});
  glm::vec3 far = CheckRay(ViewportCenterX, 1 - playableAreaTopOffset, {0, 0, half}, {_distanceHorizontal, WallHeight, WallThickness});
  if (gameZone) {
    // Half a wall plus 0.5 inside each wall.
    float inset = half + 0.5f;
    // For a left ground point at x = -4 the wall's centre is -6.5 and the box starts at -6.5 + 3 =
    // -3.5.
    gameZone->bounds = Engine::Bounds::FromMinMax({left.x + inset, 0, -0.5f}, {right.x - inset, 10, far.z - inset});
  }
  CreateSpawnBounds(ViewportCenterX - spawnAreaWidth / 2, ViewportCenterX + spawnAreaWidth / 2, playableAreaBottomOffset,
                    1 - playableAreaTopOffset);
  ChangeDragLayerScale();
}

glm::vec3 GameZoneCreator::CheckRay(float viewportX, float viewportY, glm::vec3 centerOffset, glm::vec3 size) {
  auto hit = GroundPoint(*_mainCamera, {viewportX, viewportY});
  if (!hit) return glm::vec3(-std::numeric_limits<float>::infinity());
  // Half the height lifts the box so that it stands on the ground.
  glm::vec3 center = *hit + centerOffset + glm::vec3(0, size.y / 2, 0);
  // The centre is returned even without a prefab, so the play box can still be computed.
  if (!tempColliderPrefab) return center;
  auto& wall = Engine::Instantiate(*tempColliderPrefab, &transform());
  if (auto* box = wall.Get<Engine::Physics::BoxCollider>()) box->size = size;
  wall.transform().SetPosition(center);
  return center;
}

void GameZoneCreator::CreateSpawnBounds(float minX, float maxX, float minY, float maxY) {
  if (!gameZone) return;
  // Starts from the current box because each corner below is replaced on its own.
  glm::vec3 low = gameZone->spawnBounds.min(), high = gameZone->spawnBounds.max();
  if (auto corner = GroundPoint(*_mainCamera, {minX, minY})) {
    low = {corner->x + spawnOffset, spawnPositionMinY, corner->z + spawnOffsetMatcherFront};
  }
  if (auto corner = GroundPoint(*_mainCamera, {maxX, maxY})) {
    high = {corner->x - spawnOffset, spawnPositionMaxY, corner->z - spawnOffset};
  }
  gameZone->spawnBounds = Engine::Bounds::FromMinMax(low, high);
}

void GameZoneCreator::ChangeDragLayerScale() {
  if (!dragLayer || !gameZone) return;
  const Engine::Bounds& box = gameZone->bounds;
  glm::vec3 scale = dragLayer->LocalScale();
  // Width takes the margin on both sides, so a box 7 wide gives 9; depth runs from the layer's own
  // z to the far edge plus one margin.
  dragLayer->SetLocalScale({box.max().x - box.min().x + 2 * spawnOffset, scale.y,
                            box.max().z - dragLayer->Position().z + spawnOffset});
}

}  // namespace Vessik::Toys
