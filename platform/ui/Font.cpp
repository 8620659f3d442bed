/*
 * Load opens a font file from memory, and the other methods answer from that one FreeType face.
 * Metrics are read in font units and turned into pixels by Scale, while Field renders its glyph
 * afresh on each call and trims the margin. Advance and Field both load into the face's single
 * glyph slot, so even these const calls change shared state and must not overlap across threads.
 */
#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "platform/storage/FileStorage.h"
#include "platform/storage/StorageError.h"

namespace Vessik::Engine::Widgets {

namespace {
// The field's distances reach from 128 to 0 or 255 over this many pixels.
constexpr int RenderedSpread = static_cast<int>(128 / Font::FieldSpread);
}  // namespace

struct Font::Face {
  // The face goes before the library that made it, and both go before `data`, which as a member is
  // destroyed after this body. Either handle may still be null when Load gives up early.
  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  Bytes data;  // FreeType reads the font from here for as long as the face lives
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  mutable std::unordered_map<char32_t, long> advances;  // font units, filled as glyphs are measured
};

Font::Font(std::string name, std::unique_ptr<Face> face) : fontName(std::move(name)), face(std::move(face)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path, std::string& why) {
  auto face = std::make_unique<Face>();
  try {
    face->data = FileStorage::ReadAll(path);
  } catch (const StorageError& failure) {
    why = failure.what();
    return nullptr;
  }
  if (FT_Init_FreeType(&face->library) != 0) {
    why = "the font library could not start";
    return nullptr;
  }
  // Set before any glyph is rendered: Field works out its margins from RenderedSpread (128 / 16 =
  // 8 pixels), so the renderers must use the same spread.
  FT_Int spread = RenderedSpread;
  FT_Property_Set(face->library, "sdf", "spread", &spread);
  FT_Property_Set(face->library, "bsdf", "spread", &spread);
  if (face->data.empty() ||
      FT_New_Memory_Face(face->library, face->data.data(), static_cast<FT_Long>(face->data.size()), 0, &face->face) != 0 ||
      !FT_IS_SCALABLE(face->face) || face->face->units_per_EM == 0) {
    // With the handle cleared, ~Face skips FT_Done_Face; a face that opened but was refused is
    // released along with its library.
    face->face = nullptr;
    why = "it holds no usable outline font";
    return nullptr;
  }
  return std::shared_ptr<Font>(new Font(path.stem().string(), std::move(face)));
}

// At size 32 with 2048 units per em, one font unit is 1/64 pixel. Load refuses a face with 0 units
// per em, so the divisor is never 0.
float Font::Scale(float size) const { return size / face->face->units_per_EM; }

float Font::Advance(char32_t codepoint, float size) const {
  // Cached in unscaled font units, so one entry serves every size. A glyph that fails to load is
  // kept as 0 and not tried again.
  auto found = face->advances.find(codepoint);
  if (found == face->advances.end()) {
    long advance = 0;
    FT_UInt index = FT_Get_Char_Index(face->face, codepoint);
    if (FT_Load_Glyph(face->face, index, FT_LOAD_NO_SCALE) == 0) advance = face->face->glyph->metrics.horiAdvance;
    found = face->advances.emplace(codepoint, advance).first;
  }
  return static_cast<float>(found->second) * Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  FT_Vector delta{};
  if (!FT_HAS_KERNING(face->face) ||
      FT_Get_Kerning(face->face, FT_Get_Char_Index(face->face, left), FT_Get_Char_Index(face->face, right),
                     FT_KERNING_UNSCALED, &delta) != 0) {
    return 0;
  }
  return static_cast<float>(delta.x) * Scale(size);
}

float Font::Ascent(float size) const { return face->face->ascender * Scale(size); }

float Font::Descent(float size) const { return face->face->descender * Scale(size); }

float Font::LineHeight(float size) const { return face->face->height * Scale(size); }

Font::GlyphField Font::Field(char32_t codepoint, float size, int padding) const {
  GlyphField glyph;
  FT_Face ft = face->face;
  FT_UInt index = FT_Get_Char_Index(ft, codepoint);
  // The size is passed in 26.6 fixed point (12.5 becomes 800), and at 72 dpi a point equals a
  // pixel. A space has no contours, so it leaves here with the empty glyph.
  if (FT_Set_Char_Size(ft, 0, static_cast<FT_F26Dot6>(size * 64), 72, 72) != 0 ||
      FT_Load_Glyph(ft, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      ft->glyph->format != FT_GLYPH_FORMAT_OUTLINE || ft->glyph->outline.n_contours <= 0 ||
      FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_SDF) != 0) {
    return glyph;
  }
  const FT_Bitmap& bitmap = ft->glyph->bitmap;
  if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
  // The rendered field has RenderedSpread pixels of margin; it is cut or widened to `padding`.
  int shift = RenderedSpread - padding;
  // With padding 4 the shift is 4: a 40 pixel wide field becomes 32, and its corner moves 4 right
  // and 4 down. With padding 10 the shift is -2 and the width grows to 44.
  glyph.width = std::max(0, static_cast<int>(bitmap.width) - 2 * shift);
  glyph.height = std::max(0, static_cast<int>(bitmap.rows) - 2 * shift);
  glyph.left = static_cast<float>(ft->glyph->bitmap_left + shift);
  glyph.top = static_cast<float>(ft->glyph->bitmap_top - shift);
  glyph.pixels.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
  for (int y = 0; y < glyph.height; ++y) {
    int from = y + shift;
    // Rows beyond the rendered field, met when padding exceeds the spread, stay 0, the value
    // farthest outside the outline.
    if (from < 0 || from >= static_cast<int>(bitmap.rows)) continue;
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(from) * bitmap.pitch;
    for (int x = 0; x < glyph.width; ++x) {
      int column = x + shift;
      if (column >= 0 && column < static_cast<int>(bitmap.width)) glyph.pixels[y * glyph.width + x] = row[column];
    }
  }
  return glyph;
}

}  // namespace Vessik::Engine::Widgets
