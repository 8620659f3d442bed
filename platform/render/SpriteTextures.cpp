#include "platform/render/SpriteTextures.h"

#include <epoxy/gl.h>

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
  round.shapes.back().radius = 31;
  dot = Upload(round);
}

SpriteTextures::~SpriteTextures() {
  for (auto& [name, texture] : textures) glDeleteTextures(1, &texture.id);
  glDeleteTextures(1, &white.id);
  glDeleteTextures(1, &dot.id);
}

const SpriteTextures::Texture* SpriteTextures::Find(const SpriteDrawings* table, const std::string& name) {
  if (auto it = textures.find(name); it != textures.end()) return &it->second;
  const Drawing* drawing = table ? table->Find(name) : nullptr;
  if (!drawing) return nullptr;
  return &textures.emplace(name, Upload(*drawing)).first->second;
}

SpriteTextures::Texture SpriteTextures::Upload(const Drawing& drawing) {
  Texture texture;
  texture.size = drawing.size;
  auto pixels = drawing.Paint();
  glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, drawing.size.x, drawing.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace Vessik::Engine::Render
