/*
 * Numbers the attributes in list order and describes each to OpenGL.
 */
#include "platform/render/VertexLayout.h"

#include <epoxy/gl.h>

namespace Vessik::Engine::Render {

void SetVertexLayout(std::size_t stride, std::initializer_list<VertexAttribute> attributes) {
  GLuint location = 0;
  for (const VertexAttribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // With an array buffer bound, OpenGL takes this pointer as a byte offset into it.
    glVertexAttribPointer(location, attribute.components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(attribute.offset));
    ++location;
  }
}

}  // namespace Vessik::Engine::Render
