/*
 * Reads a TrueType file into memory and measures text from it through stb_truetype. Load sets up
 * the face and its vertical metrics once; later calls take font units from the face and multiply
 * them by the scale for the size asked for. Advances are cached per code point, while kerning and
 * distance fields are worked out on each call.
 */
#include "platform/ui/Font.h"

#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "platform/engine/Log.h"

namespace Vessik::Engine::Widgets {

struct Font::Face {
  // stb_truetype keeps a pointer into these bytes, so they must stay in place and unchanged as
  // long as `info` is used.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;  // font units
  // Unscaled, so one entry serves every size.
  mutable std::unordered_map<char32_t, int> advances;  // font units, filled as glyphs are measured
};

Font::Font(std::string name, std::unique_ptr<Face> face) : fontName(std::move(name)), face(std::move(face)) {}

// Defined here because deleting the face needs the full Face type, which the header only declares.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error("Can not open the font file {}", path.string());
    return nullptr;
  }
  auto face = std::make_unique<Face>();
  face->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  // Index 0 picks the first font when the file is a collection.
  int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
    Log::Error("The file {} holds no TrueType font", path.string());
    return nullptr;
  }
  stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<Font>(new Font(path.stem().string(), std::move(face)));
}

// For a font of 2048 units per em, size 16 gives 16 / 2048, so an advance of 1024 units measures 8
// pixels.
float Font::Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&face->info, size); }

float Font::Advance(char32_t codepoint, float size) const {
  auto found = face->advances.find(codepoint);
  if (found == face->advances.end()) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face->info, static_cast<int>(codepoint), &advance, &bearing);
    found = face->advances.emplace(codepoint, advance).first;
  }
  return found->second * Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  return stbtt_GetCodepointKernAdvance(&face->info, static_cast<int>(left), static_cast<int>(right)) * Scale(size);
}

float Font::Ascent(float size) const { return face->ascent * Scale(size); }

float Font::Descent(float size) const { return face->descent * Scale(size); }

// The descent is negative, so subtracting it adds: ascent 1900, descent -500 and gap 100 make 2500
// units.
float Font::LineHeight(float size) const { return (face->ascent - face->descent + face->lineGap) * Scale(size); }

Font::GlyphField Font::Field(char32_t codepoint, float size, int padding) const {
  GlyphField glyph;
  int width = 0, height = 0, xoff = 0, yoff = 0;
  unsigned char* pixels = stbtt_GetCodepointSDF(&face->info, Scale(size), static_cast<int>(codepoint), padding, 128,
                                                FieldSpread, &width, &height, &xoff, &yoff);
  // A glyph without an outline yields no image; the caller gets a field of zero size.
  if (!pixels) return glyph;
  glyph.width = width;
  glyph.height = height;
  glyph.left = static_cast<float>(xoff);
  // stb_truetype counts y downwards, so an offset of -12 becomes a top 12 pixels above the
  // baseline.
  glyph.top = static_cast<float>(-yoff);
  glyph.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height);
  // The image belongs to stb_truetype and is released once its pixels are copied.
  stbtt_FreeSDF(pixels, nullptr);
  return glyph;
}

}  // namespace Vessik::Engine::Widgets
