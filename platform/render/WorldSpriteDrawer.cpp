/*
 * Builds each visible sprite as two triangles already in world space, so the shader needs the
 * camera's matrix alone. Blend and depth state is set once before the loop and put back after it.
 * Every sprite gets its own draw call, because the next one may need another texture, and the
 * vertex list is reused between them.
 */
#include "platform/render/WorldSpriteDrawer.h"

#include <cstddef>

#include <epoxy/gl.h>

#include "platform/engine/Registry.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteDrawings.h"
#include "platform/render/WorldSprite.h"

namespace Vessik::Engine::Render {

namespace {

const char* VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 texel;
out vec4 tint;
void main() {
  texel = uv;
  tint = color;
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";

const char* FragmentSource = R"(
in vec2 texel;
in vec4 tint;
uniform sampler2D picture;
out vec4 fragColor;
void main() { fragColor = texture(picture, texel) * tint; }
)";

}  // namespace

WorldSpriteDrawer::WorldSpriteDrawer()
    : program("world sprites", VertexSource, FragmentSource),
      stream(sizeof(Vertex), {{3, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)}, {4, offsetof(Vertex, color)}}) {}

void WorldSpriteDrawer::Draw(const glm::mat4& viewProjection, int layerMask) {
  const auto& sprites = Registry<WorldSprite>::Current().All();
  // Leaves before any GL state is touched, so there is nothing to put back.
  if (sprites.empty()) return;
  SpriteDrawings* table = SpriteDrawings::Current();
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  program.Use();
  program.Set("viewProjection", viewProjection);
  program.Set("picture", 0);
  glActiveTexture(GL_TEXTURE0);
  for (WorldSprite* sprite : sprites) {
    if (!sprite->IsEnabledAndActive() || !((layerMask >> sprite->Owner().Layer()) & 1)) continue;
    const SpriteTextures::Texture* texture = textures.Find(table, sprite->sprite);
    if (!texture) continue;
    const glm::mat4& toWorld = sprite->transform().LocalToWorld();
    const float half = sprite->size / 2;
    const Color& c = sprite->color;
    // Premultiplied to match GL_ONE above: white at alpha 0.5 becomes 0.5 in all four channels,
    // and half of what lies behind remains.
    const float tint[4] = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    struct Corner {
      float x, y, u, v;
    };
    // Both triangles share the diagonal from (-1, -1) to (1, 1). v runs against y, as v = 0 is the
    // picture's top: the corners at y = -1 take v = 1.
    const Corner corners[6] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {1, 1, 1, 0}, {-1, -1, 0, 1}, {1, 1, 1, 0}, {-1, 1, 0, 0}};
    vertices.clear();
    for (const Corner& corner : corners) {
      // A size of 2 gives corners at -1 and 1; w = 1 lets the object's position apply.
      glm::vec3 at(toWorld * glm::vec4(corner.x * half, corner.y * half, 0, 1));
      vertices.push_back({{at.x, at.y, at.z}, {corner.u, corner.v}, {tint[0], tint[1], tint[2], tint[3]}});
    }
    glBindTexture(GL_TEXTURE_2D, texture->id);
    stream.DrawTriangles(vertices);
  }
  // The depth mask also governs glClear, so leaving it off would stop later depth clears as well
  // as depth writes.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace Vessik::Engine::Render
