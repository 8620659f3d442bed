#pragma once
// Triangles sent anew with every draw (the interface's quads, shadow blobs,
// particles): one vertex array and its buffer.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/render/VertexLayout.h"

namespace Vessik::Engine::Render {

class VertexStream {
 public:
  VertexStream(std::size_t stride, std::initializer_list<VertexAttribute> attributes);
  ~VertexStream();
  VertexStream(const VertexStream&) = delete;
  VertexStream& operator=(const VertexStream&) = delete;

  template <typename Vertex>
  void DrawTriangles(const std::vector<Vertex>& vertices) {
    DrawTriangles(vertices.data(), vertices.size());
  }

 private:
  void DrawTriangles(const void* vertices, std::size_t count);

  unsigned vertexArray = 0, vertexBuffer = 0;
  std::size_t stride;
};

}  // namespace Vessik::Engine::Render
