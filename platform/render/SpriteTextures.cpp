/*
 * Paints drawings into OpenGL textures with a full chain of smaller levels, and caches them by
 * name. The constructor makes the two built-in textures through the same Upload as Find, so a
 * context must be current from construction to destruction.
 */
#include "platform/render/SpriteTextures.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>
#include <glm/common.hpp>

#include "platform/render/SpriteDrawings.h"

namespace Vessik::Engine::Render {

SpriteTextures::SpriteTextures() {
  Drawing plain;
  plain.size = {4, 4};
  plain.shapes.push_back({});
  plain.shapes.back().box = {0, 0, 4, 4};
  white = Upload(plain);
  Drawing round;
  round.size = {64, 64};
  round.shapes.push_back({});
  round.shapes.back().kind = Shape::Kind::Circle;
  round.shapes.back().center = {32, 32};
  // One pixel short of the half-size, which leaves a margin around the dot.
  round.shapes.back().radius = 31;
  dot = Upload(round);
}

SpriteTextures::~SpriteTextures() {
  for (auto& [name, texture] : textures) glDeleteTextures(1, &texture.id);
  glDeleteTextures(1, &white.id);
  glDeleteTextures(1, &dot.id);
}

const SpriteTextures::Texture* SpriteTextures::Find(const SpriteDrawings* table, const std::string& name) {
  // A cached texture is returned without consulting the table. Misses are not cached, so a name
  // can still be found later. Map entries do not move, so returned pointers stay valid as more are
  // added.
  if (auto it = textures.find(name); it != textures.end()) return &it->second;
  const Drawing* drawing = table ? table->Find(name) : nullptr;
  if (!drawing) return nullptr;
  return &textures.emplace(name, Upload(*drawing)).first->second;
}

namespace {
// The next smaller level of a picture: each pixel the average of (up to) four.
std::vector<std::uint8_t> Halved(const std::vector<std::uint8_t>& pixels, glm::ivec2 size, glm::ivec2 half) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(half.x) * half.y * 4);
  for (int y = 0; y < half.y; ++y) {
    for (int x = 0; x < half.x; ++x) {
      for (int k = 0; k < 4; ++k) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx) {
            // Once a side is down to one pixel, the second sample would fall outside, so it reads
            // the same pixel again.
            int sx = std::min(x * 2 + dx, size.x - 1), sy = std::min(y * 2 + dy, size.y - 1);
            sum += pixels[(static_cast<std::size_t>(sy) * size.x + sx) * 4 + k];
          }
        }
        // Adding 2 rounds to the nearest value: a sum of 6 gives 2, not 1.
        out[(static_cast<std::size_t>(y) * half.x + x) * 4 + k] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return out;
}
}  // namespace

SpriteTextures::Texture SpriteTextures::Upload(const Drawing& drawing) {
  Texture texture;
  texture.size = drawing.size;
  glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The smaller levels are made here: the software renderer's own way costs a
  // shader build on first use, a tenth of a second.
  auto pixels = drawing.Paint();
  glm::ivec2 size = drawing.size;
  for (int level = 0;; ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (size == glm::ivec2(1)) break;
    // Each side halves but stops at 1: 64x16 goes through 32x8, 16x4, 8x2, 4x1 and 2x1 to 1x1,
    // seven levels. The mipmap filter below needs the whole chain; a texture lacking levels does
    // not sample properly.
    glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
    pixels = Halved(pixels, size, half);
    size = half;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping keeps filtering at an edge from mixing in the opposite side.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace Vessik::Engine::Render
