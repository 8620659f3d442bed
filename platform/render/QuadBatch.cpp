/*
 * Gathers coloured, textured triangles and sends them to OpenGL in batches. Begin comes first: it
 * drops leftovers and sets the projection and blending. A change of texture, look or clip flushes
 * what was gathered under the old state, which keeps the drawing order, and End flushes the rest.
 */
#include "platform/render/QuadBatch.h"

#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Vessik::Engine::Render {

namespace {
const char* VertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 projection;
out vec2 texel;
out vec4 tint;
void main() {
  texel = uv;
  tint = color;
  gl_Position = projection * vec4(position, 0.0, 1.0);
}
)";

// A glyph's outline lies where the field is 0.5. fwidth tells how much the field changes across
// one screen pixel, so the soft edge stays about one and a half pixels wide at any scale; the
// lower limit keeps the two smoothstep edges apart where the field is flat.
const char* FragmentSource = R"(
in vec2 texel;
in vec4 tint;
uniform sampler2D picture;
uniform int glyph;
out vec4 fragColor;
void main() {
  if (glyph == 1) {
    float distance = texture(picture, texel).r;
    float edge = max(fwidth(distance) * 0.75, 1.0 / 255.0);
    fragColor = tint * smoothstep(0.5 - edge, 0.5 + edge, distance);
  } else {
    fragColor = texture(picture, texel) * tint;
  }
}
)";
}  // namespace

QuadBatch::QuadBatch()
    : program("interface", VertexSource, FragmentSource),
      stream(sizeof(Vertex), {{2, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)}, {4, offsetof(Vertex, color)}}) {}

void QuadBatch::Begin(glm::ivec2 screenPixels) {
  screen = screenPixels;
  vertices.clear();
  texture = 0;
  clip.reset();
  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Colours already carry their alpha, so the source is added unscaled: red at half alpha is (0.5,
  // 0, 0, 0.5).
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program.Use();
  program.Set("projection", glm::ortho(0.0f, static_cast<float>(screen.x), 0.0f, static_cast<float>(screen.y)));
  program.Set("picture", 0);
}

void QuadBatch::SetTexture(unsigned next, Look nextLook) {
  if (next == texture && nextLook == look) return;
  Flush();
  texture = next;
  look = nextLook;
}

void QuadBatch::SetClip(const std::optional<Rect>& next) {
  if (next == clip) return;
  Flush();
  clip = next;
}

void QuadBatch::Triangle(const Corner& a, const Corner& b, const Corner& c, glm::vec4 color) {
  for (const Corner* corner : {&a, &b, &c}) {
    vertices.push_back({{corner->position.x, corner->position.y}, {corner->uv.x, corner->uv.y},
                        {color.r, color.g, color.b, color.a}});
  }
}

void QuadBatch::Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, glm::vec4 color) {
  Triangle(a, b, c, color);
  // Both halves share the diagonal from a to c.
  Triangle(a, c, d, color);
}

void QuadBatch::Flush() {
  if (vertices.empty()) return;
  if (clip) {
    glEnable(GL_SCISSOR_TEST);
    // Rounded outward so that partly covered pixels are kept: from 10.4 to 20.2 gives x 10 and
    // width 21 - 10 = 11. The max turns an inverted clip into an empty one, as glScissor rejects
    // negative sizes.
    int x = static_cast<int>(std::floor(clip->x)), y = static_cast<int>(std::floor(clip->y));
    glScissor(x, y, std::max(0, static_cast<int>(std::ceil(clip->Right())) - x),
              std::max(0, static_cast<int>(std::ceil(clip->Top())) - y));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  program.Set("glyph", look == Look::Glyph ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  stream.DrawTriangles(vertices);
  vertices.clear();
}

void QuadBatch::End() {
  Flush();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

}  // namespace Vessik::Engine::Render
