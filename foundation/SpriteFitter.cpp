/*
 * Turns a requested share of an orthographic view into a sprite's world position and local scale,
 * in one stateless call.
 */
#include "foundation/SpriteFitter.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Vessik::Core {

void SpriteFitter::FitSpriteToScreen(Engine::Render::WorldSprite& sprite, const Engine::Camera& camera,
                                     float widthFraction, float heightFraction, glm::vec2 screenPosition, bool isSquare,
                                     bool isAutoHeight) {
  // The size divides the view below, so zero would give an infinite scale; the sprite keeps its
  // old place and scale.
  if (sprite.size <= 0) {
    Engine::Log::Error("{}: a sprite without a size cannot be fitted to the screen", sprite.Owner().Name());
    return;
  }
  Engine::Transform& place = sprite.transform();
  float depth = -camera.transform().Position().z;
  place.SetPosition(camera.ViewportToWorld({screenPosition.x, screenPosition.y, depth}));
  float viewHeight = 2 * camera.halfHeight;
  float viewWidth = viewHeight * camera.Aspect();
  // A half height of 5 and an aspect of 0.5 give a view width of 5; size 2 at fraction 1 scales by
  // 2.5.
  float widthScale = viewWidth / sprite.size * widthFraction;
  float heightScale = isSquare ? widthScale : isAutoHeight ? viewHeight / sprite.size * heightFraction : heightFraction;
  place.SetLocalScale({widthScale, heightScale, 1});
}

}  // namespace Vessik::Core
