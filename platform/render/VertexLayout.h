#pragma once
// How the float attributes of one vertex lie in its buffer: attribute i
// (shader location i) has `components` floats at `offset` bytes into the
// vertex. Set on the bound vertex array and array buffer.
#include <cstddef>
#include <initializer_list>

namespace Vessik::Engine::Render {

struct VertexAttribute {
  int components;
  std::size_t offset;
};

void SetVertexLayout(std::size_t stride, std::initializer_list<VertexAttribute> attributes);

}  // namespace Vessik::Engine::Render
