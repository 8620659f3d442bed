#include "platform/render/VertexStream.h"

#include <epoxy/gl.h>

namespace Vessik::Engine::Render {

VertexStream::VertexStream(std::size_t stride, std::initializer_list<VertexAttribute> attributes) : stride(stride) {
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  SetVertexLayout(stride, attributes);
  glBindVertexArray(0);
}

VertexStream::~VertexStream() {
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
}

void VertexStream::DrawTriangles(const void* vertices, std::size_t count) {
  if (count == 0) return;
  const std::size_t bytes = count * stride;
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  // Fresh storage for every draw: the driver need not wait for the last draw to read the old.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices, GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
  glBindVertexArray(0);
}

}  // namespace Vessik::Engine::Render
