#pragma once
// Gathers the interface's triangles and draws them in as few calls as the
// textures and clip rectangles allow, in the order they were added. Points
// are screen pixels from the lower-left corner; colours are premultiplied.
// A vertex either shows its texture's colours (a picture) or reads the
// texture as a glyph's distance field.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/Geometry.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/VertexStream.h"

namespace Vessik::Engine::Render {

class QuadBatch {
 public:
  enum class Look { Picture, Glyph };
  struct Corner {
    glm::vec2 position;
    glm::vec2 uv;  // (0, 0) at the texture's top-left
  };

  QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  void Begin(glm::ivec2 screenPixels);
  void SetTexture(unsigned texture, Look look);
  void SetClip(const std::optional<Rect>& clip);  // screen pixels; none: the whole screen
  void Triangle(const Corner& a, const Corner& b, const Corner& c, glm::vec4 color);
  // Corners in order around the quad.
  void Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, glm::vec4 color);
  void End();

 private:
  struct Vertex {
    float position[2];
    float uv[2];
    float color[4];
  };
  void Flush();

  ShaderProgram program;
  VertexStream stream;
  std::vector<Vertex> vertices;
  unsigned texture = 0;
  Look look = Look::Picture;
  std::optional<Rect> clip;
  glm::ivec2 screen{0};
};

}  // namespace Vessik::Engine::Render
