#pragma once
// Fits a flat world picture to a part of an orthographic camera's view: a
// backdrop or a banner that must cover the same share of every screen shape.
#include <glm/vec2.hpp>

#include "platform/engine/Camera.h"
#include "platform/render/WorldSprite.h"

namespace Vessik::Core {

class SpriteFitter {
 public:
  // Places the sprite at `screenPosition` (a viewport point; depth: minus the
  // camera's z, so a camera behind the origin puts it on the z = 0 plane) and
  // scales it to cover `widthFraction` of the view's width. The height scale
  // is the width scale when `isSquare`; else, when `isAutoHeight`, it covers
  // `heightFraction` of the view's height; else it is `heightFraction` itself.
  // The z scale is 1. A sprite without a size is left alone.
  static void FitSpriteToScreen(Engine::Render::WorldSprite& sprite, const Engine::Camera& camera, float widthFraction,
                                float heightFraction, glm::vec2 screenPosition, bool isSquare, bool isAutoHeight);
};

}  // namespace Vessik::Core
