/*
 * Keeps one pass's per-copy data in a single vertex buffer and draws runs of it with instanced
 * calls. Send replaces the buffer's contents, so it has to come before the Draw calls that read
 * them. Draw borrows the mesh's vertex array, points its extra attributes at the run's first copy,
 * and switches them off again afterwards.
 */
#include "platform/render/InstanceStream.h"

#include <cstddef>

#include <epoxy/gl.h>

namespace Vessik::Engine::Render {

namespace {
struct InstanceAttribute {
  GLuint location;
  int components;
  std::size_t offset;
};

// The model matrix and the normal matrix take a location for each column.
constexpr InstanceAttribute Attributes[] = {
    {3, 4, offsetof(MeshInstance, model)},
    {4, 4, offsetof(MeshInstance, model) + 4 * sizeof(float)},
    {5, 4, offsetof(MeshInstance, model) + 8 * sizeof(float)},
    {6, 4, offsetof(MeshInstance, model) + 12 * sizeof(float)},
    {7, 3, offsetof(MeshInstance, normalMatrix)},
    {8, 3, offsetof(MeshInstance, normalMatrix) + 3 * sizeof(float)},
    {9, 3, offsetof(MeshInstance, normalMatrix) + 6 * sizeof(float)},
    {10, 4, offsetof(MeshInstance, color)},
    {11, 1, offsetof(MeshInstance, useVertexColor)},
};
}  // namespace

InstanceStream::InstanceStream() { glGenBuffers(1, &buffer); }

InstanceStream::~InstanceStream() { glDeleteBuffers(1, &buffer); }

void InstanceStream::Send(const std::vector<MeshInstance>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)), instances.data(),
               GL_STREAM_DRAW);
}

void InstanceStream::Draw(const MeshUploads::Uploaded& mesh, std::size_t first, std::size_t count) {
  glBindVertexArray(mesh.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (const InstanceAttribute& attribute : Attributes) {
    glEnableVertexAttribArray(attribute.location);
    // An instanced draw counts its copies from 0, so the run's start goes into the pointer.
    // MeshInstance is 30 floats, 120 bytes: with `first` 2, the colour at offset 100 is read from
    // byte 340.
    glVertexAttribPointer(attribute.location, attribute.components, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<const void*>(attribute.offset + first * sizeof(MeshInstance)));
    // Steps once per copy rather than once per vertex.
    glVertexAttribDivisor(attribute.location, 1);
  }
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
  // The mesh's vertex array also serves single draws, which read no copies.
  for (const InstanceAttribute& attribute : Attributes) glDisableVertexAttribArray(attribute.location);
}

}  // namespace Vessik::Engine::Render
