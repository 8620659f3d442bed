#pragma once
// The window renderer's glyphs: distance fields of each font's glyphs at
// FieldSize pixels per em, packed into one texture on first use, so text of
// any size is drawn sharp from them. When the texture is full, further
// glyphs are left out with one warning.
#include <map>
#include <utility>

#include <glm/vec2.hpp>

namespace Vessik::Engine::Widgets {
class Font;
}

namespace Vessik::Engine::Render {

class GlyphAtlas {
 public:
  static constexpr float FieldSize = 48;  // pixels per em
  static constexpr int Padding = 5;       // pixels around each field
  static constexpr int Side = 1024;       // the texture's width and height

  struct Glyph {
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // uvMin at the image's top-left
    glm::vec2 size{0.0f};                // field pixels
    float left = 0, top = 0;             // field pixels from the pen on the baseline, y up
    bool visible = false;                // false for blanks
  };

  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Null when the atlas has no room left for it.
  const Glyph* Find(const Widgets::Font& font, char32_t codepoint);
  unsigned Texture() const { return texture; }

 private:
  unsigned texture = 0;
  std::map<std::pair<const Widgets::Font*, char32_t>, Glyph> glyphs;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
  bool full = false;
};

}  // namespace Vessik::Engine::Render
