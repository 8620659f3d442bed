#pragma once
// An outline font read with FreeType, for measuring text and drawing its
// glyphs. Sizes are in pixels per em; every metric is in pixels at the size
// asked for. A damaged file is refused when it is loaded, never read out of
// its bounds later.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vessik::Engine::Widgets {

class Font {
 public:
  // A glyph as a distance field: 128 on its outline, more inside, less
  // outside, falling by `FieldSpread` per pixel; `padding` pixels of margin.
  struct GlyphField {
    int width = 0, height = 0;
    float left = 0, top = 0;  // from the pen position on the baseline to the image's top-left corner, y up
    std::vector<unsigned char> pixels;  // rows from the top; empty for a glyph with no outline (a space)
  };
  static constexpr float FieldSpread = 16;

  // Null, with the reason in `why`, when the file is missing, not a regular file or no usable font.
  static std::shared_ptr<Font> Load(const std::filesystem::path& path, std::string& why);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return fontName; }
  float Advance(char32_t codepoint, float size) const;
  float Kerning(char32_t left, char32_t right, float size) const;
  float Ascent(float size) const;
  float Descent(float size) const;  // below the baseline, negative
  float LineHeight(float size) const;  // baseline to baseline
  GlyphField Field(char32_t codepoint, float size, int padding) const;

 private:
  struct Face;
  Font(std::string name, std::unique_ptr<Face> face);
  float Scale(float size) const;

  std::string fontName;
  std::unique_ptr<Face> face;
};

}  // namespace Vessik::Engine::Widgets
