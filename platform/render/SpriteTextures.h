#pragma once
// The window renderer's textures of sprite drawings, painted from the
// drawing table the first time a sprite is drawn and kept for the run, plus
// a plain white texture for rectangles and a round dot for particles.
// Texels hold premultiplied colours, rows from the top.
#include <map>
#include <string>

#include <glm/vec2.hpp>

namespace Vessik::Engine::Render {

class SpriteDrawings;
struct Drawing;

class SpriteTextures {
 public:
  struct Texture {
    unsigned id = 0;
    glm::ivec2 size{0};
  };

  SpriteTextures();
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Null when `table` is null or has no drawing of that name.
  const Texture* Find(const SpriteDrawings* table, const std::string& name);
  unsigned White() const { return white.id; }
  unsigned Dot() const { return dot.id; }

 private:
  static Texture Upload(const Drawing& drawing);

  std::map<std::string, Texture, std::less<>> textures;
  Texture white;
  Texture dot;
};

}  // namespace Vessik::Engine::Render
