#pragma once
// The flat pictures of the world (WorldSprite) for one camera's pass: each
// a textured square in its object's x–y plane, tinted, blended over what is
// drawn (premultiplied colours), tested against the depth of the meshes but
// not writing it. A sprite with no drawing draws nothing.
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/ShaderProgram.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/VertexStream.h"

namespace Vessik::Engine::Render {

class WorldSpriteDrawer {
 public:
  WorldSpriteDrawer();

  // Every enabled world sprite on the layers of `layerMask`.
  void Draw(const glm::mat4& viewProjection, int layerMask);

 private:
  struct Vertex {
    float position[3];
    float uv[2];  // (0, 0) at the texture's top-left
    float color[4];  // premultiplied
  };

  ShaderProgram program;
  VertexStream stream;
  SpriteTextures textures;
  std::vector<Vertex> vertices;
};

}  // namespace Vessik::Engine::Render
