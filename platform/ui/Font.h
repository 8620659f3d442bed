#pragma once
// A TrueType font read with stb_truetype, for measuring text. Sizes are in
// pixels per em; every metric is in pixels at the size asked for.
#include <filesystem>
#include <memory>
#include <string>

namespace Vessik::Engine::Widgets {

class Font {
 public:
  // Null, with the reason logged, when the file is missing or no font.
  static std::shared_ptr<Font> Load(const std::filesystem::path& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return fontName; }
  float Advance(char32_t codepoint, float size) const;
  float Kerning(char32_t left, char32_t right, float size) const;
  float Ascent(float size) const;
  float Descent(float size) const;  // below the baseline, negative
  float LineHeight(float size) const;  // baseline to baseline

 private:
  struct Face;
  Font(std::string name, std::unique_ptr<Face> face);
  float Scale(float size) const;

  std::string fontName;
  std::unique_ptr<Face> face;
};

}  // namespace Vessik::Engine::Widgets
