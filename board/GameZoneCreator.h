#pragma once
// Fits the play area to what the main camera sees of the ground, once, when
// it wakes (after the camera's own fit): the invisible side walls, lid and
// far wall (no near wall), the play-area box and the spawn box of the
// GameZone asset, and the size of the drag plane. A wall whose ray misses
// the ground is not made; a spawn corner whose ray misses keeps the asset's
// value. Viewport values run 0 to 1 from the bottom-left corner.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/GameZone.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

namespace Vessik::Toys {

class GameZoneCreator : public Engine::Component {
 public:
  static constexpr float ViewportCenterX = 0.5f;
  static constexpr float WallThickness = 5;  // world units
  static constexpr float WallHeight = 15;

  void OnWake() override;

  // The ground point of a viewport point; the origin when the ray misses.
  glm::vec3 GetWorldPosition(glm::vec2 viewport) const;

  Engine::ObjectRef<GameZone> gameZone;                   // authored: the boxes written
  Engine::ObjectRef<Engine::SceneObject> tempColliderPrefab;  // authored: one wall, with a box collider
  Engine::ObjectRef<Engine::Transform> dragLayer;         // authored: the drag plane
  float playableAreaTopOffset = 0.1f;     // viewport: band at the top kept free; the safe-area inset is added
  float playableAreaBottomOffset = 0.1f;  // viewport: band at the bottom kept free
  float spawnAreaWidth = 1;               // viewport: spawn box width, centred
  float playableAreaBoundsWidth = 1;      // viewport: distance between the side walls, centred
  float spawnOffset = 1;                  // world: spawn box inset from the sides and far edge; drag plane margin
  float spawnOffsetMatcherFront = 4;      // world: spawn box inset from the near edge
  float spawnPositionMinY = 1.75f;        // world: lowest spawn height
  float spawnPositionMaxY = 5;            // world: highest spawn height

 private:
  void CreateGameZone();
  glm::vec3 CheckRay(float viewportX, float viewportY, glm::vec3 centerOffset, glm::vec3 size);
  void CreateSpawnBounds(float minX, float maxX, float minY, float maxY);
  void ChangeDragLayerScale();

  float _distanceHorizontal = 0;
  float _distanceVertical = 0;
  Engine::ObjectRef<Engine::Camera> _mainCamera;
};

}  // namespace Vessik::Toys
